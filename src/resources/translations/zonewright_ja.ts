<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation>このアプリケーションについて</translation>
    </message>
    <message>
        <source>by</source>
        <translation>by</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation> (リビジョン </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>円の数値入力</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>開き角</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>[°]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>The application is quitting.</source>
        <translation>アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>接続されたセンサはサポートされていません。
センサの仕様を確認してください。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>接続されたセンサはサポートされていません。</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>このアプリケーションは接続されたセンサのバージョンに対応していません。</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>アプリケーションを最新版に更新してください。</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>センサは設定モードです。</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>センサの接続を切ると、以前の設定で通常動作を続けます。</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>センサに接続できませんでした。</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>センサを再起動してください。</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>センサがコンピュータから外されました。
接続を閉じます。</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>センサとの通信に失敗しました。</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>センサに接続しています...</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>ティーチング</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>直線の数値入力</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>折れ線の数値入力</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>四角形の数値入力</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>円の数値入力</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>デバイスから切断</translation>
    </message>
</context>
<context>
    <name>HelpDocuments</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>選択された言語のマニュアルがありません。</translation>
    </message>
    <message>
        <source>The application could not open the manual file in %1.</source>
        <translation>%1 のマニュアルファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>XMLファイルフォーマットを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>直線の数値入力</translation>
    </message>
    <message>
        <source>From</source>
        <translation>始点</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終点</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>LogMessageModel</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>LogMessageWidget</name>
    <message>
        <source>Save Log as</source>
        <translation>ログを名前を付けて保存</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Log is saved successfully.</source>
        <translation>ログを保存しました。</translation>
    </message>
    <message>
        <source>Output file could not be created.</source>
        <translation>出力ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Log Console</source>
        <translation>ログコンソール</translation>
    </message>
    <message>
        <source>Log Message</source>
        <translation>ログメッセージ</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>モード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>ツールバー2</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>アプリケーションについて</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I</source>
        <translation>Ctrl+Alt+I</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>イーサネット接続</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>配線</translation>
    </message>
    <message>
        <source>Delete single zone</source>
        <translation>ゾーンを削除</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Delete single area</source>
        <translation>エリアを削除</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Delete all areas</source>
        <translation>全エリアを削除</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+D</source>
        <translation>Ctrl+Alt+Shift+D</translation>
    </message>
    <message>
        <source>Copy single zone</source>
        <translation>ゾーンをコピー</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy single area</source>
        <translation>エリアをコピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Cut single zone</source>
        <translation>ゾーンを切り取り</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Cut single area</source>
        <translation>エリアを切り取り</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste single zone</source>
        <translation>ゾーンを貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Paste single area</source>
        <translation>エリアを貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新規...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Qtについて</translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XMLファイル形式</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>センサ設定を初期化しています...</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>センサを初期化します。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>工場出荷時の状態に初期化しています...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>センサを初期化しました。</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>センサの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>デバイスの設定が不完全です！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを設定し直してください。</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>基準エリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>保護エリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>警告エリアを読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>ミューティングエリアを読み込んでいます。</translation>
    </message>
</context>
<context>
    <name>MinMaxSpinBox</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>ModeController</name>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>デバイスの設定が不完全です!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>設定モードに切り替えます。</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>センサから設定を読み込みますか?</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>モニタモードに切り替えます。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>ログの再生にはセンサからの切断が必要です。</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>切断しますか?</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>折れ線の数値入力</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>MultiLineTableModel</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>残り時間: 計算中...</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>残り時間: 約 </translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 時間 </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 分 </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 秒</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>パスワードが正しくありません！</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>再入力</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>ログインするには8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>パスワードが正しくありません！</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>新しいパスワードを入力し、確認のためもう一度入力してください。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>パスワードが空です。</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>パスワードは8文字必要です。</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>パスワードと確認が一致しません。</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>描画エリア</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保護1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保護2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>保護3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>保護4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>保護5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>マウス位置</translation>
    </message>
    <message>
        <source>X : --</source>
        <translation>X : --</translation>
    </message>
    <message>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <source>Radius : --</source>
        <translation>半径 : --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>角度 : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>ステップ : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>キャンバスの回転</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>キャンバスの反転</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>更新開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>キャンバスの画像を保存</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>画像ファイル (*.png)</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>プロジェクトファイルを保存</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>設定をファイルに保存しています...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>プロジェクトを保存できませんでした</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>ファイルから設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>プロジェクトを開けませんでした。</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>ファイルを開こうとしています。</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>プロジェクトファイルを開く</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>プロジェクトファイルまたは計測ファイルを開く</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>センサ設定を初期化しています...</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>設定を初期化しようとしています。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>FoE設定を開けませんでした。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>このファイルは現在の設定に対応していません。</translation>
    </message>
</context>
<context>
    <name>SaveFileName</name>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか?</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>センサ情報</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>センサ状態</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SDカード状態</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>切断状態</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>最小バージョン</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- 再検索を押してください --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>シリアル接続</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再検索</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>デバイスを切断</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期値</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>無効な設定ブロックがあります。</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>無効な設定ブロック名[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>設定[&quot;%2&quot;]の widget_type[&quot;%1&quot;] には対応していません</translation>
    </message>
</context>
<context>
    <name>SettingsReadProcedure</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>センサから設定を読み込んでいます。</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>ファイルから設定を読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから設定を読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>四角形の数値入力</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Dimention</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>StatusBarIndicators</name>
    <message>
        <source>Sensor connected</source>
        <translation>センサ接続中</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>センサ未接続</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>デバイスの設定が不完全です!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>プロジェクトファイル
または測定ファイルを開く</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>配線</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>単一ページ表示</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>見開きページ表示</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>全ページの一覧表示</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>配線図を保存</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <source>The wiring sheet could not be saved.</source>
        <translation>配線シートを保存できませんでした。</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
