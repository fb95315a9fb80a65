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
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1（開発: %2）</translation>
    </message>
    <message>
        <source>Rev %1</source>
        <translation>リビジョン %1</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>エリアにエラーがあります</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>エリアが変更されています</translation>
    </message>
</context>
<context>
    <name>AbstractPatternReportWidget</name>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>スタティック入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>変更を元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>変更をやり直す</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>現在のエリアをコピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>現在のエリアを切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>現在のエリアに貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>現在のエリアを削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>すべてのエリアを削除</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>XML file could not be exported.</source>
        <translation>XMLファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XMLファイルをインポートしました。</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>続行する前にインポートしたデータを確認してください。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>接続中のセンサは現在の設定に対応していません。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>詳細はユーザーズマニュアルを参照してください。</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>エリアコメントの使用できない文字を削除しました。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能は無効になりました。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>対応していないスキャンスキップ回数を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>対応していない応答時間を最も近い値に変更しました。</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XMLファイルの形式に対応していません。</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>ファイルの内容を確認してください。</translation>
    </message>
    <message>
        <source>Active area count is invalid.</source>
        <translation>有効エリア数が不正です。</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>エリア構成が不正です。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X: %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y: %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径: %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度: %1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>ステップ: %1</translation>
    </message>
    <message>
        <source>%1 could not be imported:</source>
        <translation>%1 をインポートできませんでした:</translation>
    </message>
    <message>
        <source>%1 was imported with changes:</source>
        <translation>%1 を次の変更を加えてインポートしました:</translation>
    </message>
</context>
<context>
    <name>AreaPicker</name>
    <message>
        <source>--Select area--</source>
        <translation>--エリアを選択--</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>エリアなし</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>レーザ停止</translation>
    </message>
</context>
<context>
    <name>AreaReportContent</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The ON and OFF delays of a region in one table cell; Chinese starts a new line after its full-width comma, as the cell has no room for both.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Not used muting</source>
        <translation>ミューティング未使用</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>No Use</source>
        <translation>使用しない</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>エリア番号</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>エリアコメント</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>スキャンスキップ回数</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>%1 [mm]</source>
        <translation>%1 [mm]</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF応答時間</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Usage
 state</source>
        <translation>使用
 状態</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>スタティック入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>delay</comment>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>delay</comment>
        <translation>オフ遅延</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XMLファイル</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>XMLファイルを保存</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>XMLファイルを開く</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>エリアシーケンス設定（有効）</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>すべての組み合わせを選択</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>切替先エリア</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>切替元エリア %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>エリアにエラーがあります</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>エリアは有効です</translation>
    </message>
    <message>
        <source>R E F</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>R
E
F</source>
        <translation>基
準</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Teaching Control</source>
        <translation>ティーチング操作</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>すべての点を表示</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>ティーチングは視野全体に適用されます</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>XY座標</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>極座標</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>領域設定</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>エリアコメント:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>文字数制限: 64文字</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>スキャンスキップ回数:</translation>
    </message>
    <message>
        <source>(0 - 3)</source>
        <translation>（0 - 3）</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>詳細機能</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>センサから読み込み</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>センサへ送信</translation>
    </message>
    <message>
        <source>Load from FoE file</source>
        <translation>FoEファイルから読み込み</translation>
    </message>
    <message>
        <source>Save to FoE file</source>
        <translation>FoEファイルに保存</translation>
    </message>
</context>
<context>
    <name>BitInfoModel</name>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Subindex</source>
        <translation>サブインデックス</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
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
    <name>ConfirmWidget</name>
    <message>
        <source>Save project report</source>
        <translation>プロジェクトレポートを保存</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>レポートファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>レポートファイル</translation>
    </message>
    <message>
        <source>Report file %1 was saved.</source>
        <translation>レポートファイル %1 を保存しました。</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>接続されたセンサには対応していません。</translation>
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
        <translation>センサの接続を切ると、以前の構成で通常動作を続けます。</translation>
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
        <source>Communication with sensor failed.</source>
        <translation>センサとの通信に失敗しました。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor model and its firmware version.</source>
        <translation>接続されたセンサには対応していません。
センサの機種とファームウェアバージョンを確認してください。</translation>
    </message>
    <message>
        <source>The sensor is unplugged from the computer.
The application is closing the connection.</source>
        <translation>センサがコンピュータから外されました。
接続を閉じます。</translation>
    </message>
    <message>
        <source>The configuration from before the read was kept.</source>
        <translation>読み込み前の構成はそのまま保持されています。</translation>
    </message>
    <message>
        <source>To return to it, connect again, choose Configuration and answer No when asked whether to read settings from sensor.</source>
        <translation>この構成に戻るには、再度接続して「設定」を選び、センサから構成を読み込むかどうかの確認に「いいえ」と答えてください。</translation>
    </message>
    <message>
        <source>The sensor did not answer the login to its setting mode: it may or may not be in setting mode.</source>
        <translation>センサが設定モードへのログインに応答しませんでした。センサが設定モードになっているかどうかは分かりません。</translation>
    </message>
    <message>
        <source>Restart the sensor: it then returns to normal operation with its previous settings.</source>
        <translation>センサを再起動してください。再起動すると、センサは以前の構成で通常動作に戻ります。</translation>
    </message>
    <message>
        <source>The sensor returned to normal operation.</source>
        <translation>センサは通常動作に戻りました。</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>センサに接続しています…</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <source>Pt</source>
        <translation>点</translation>
    </message>
    <message>
        <source>R [mm]</source>
        <translation>R [mm]</translation>
    </message>
    <message>
        <source>X [mm]</source>
        <translation>X [mm]</translation>
    </message>
    <message>
        <source>Th [deg]</source>
        <translation>θ [°]</translation>
    </message>
    <message>
        <source>Y [mm]</source>
        <translation>Y [mm]</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel</name>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>検出ログなし</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>X : %1[mm]</source>
        <translation>X: %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y: %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径: %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度: %1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>ステップ: %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Lockout</source>
        <translation>ロックアウト</translation>
    </message>
    <message>
        <source>Clean!</source>
        <translation>窓清掃！</translation>
    </message>
</context>
<context>
    <name>DisconnectionMachine</name>
    <message>
        <source>Returning the sensor to normal operation...</source>
        <translation>センサを通常動作に戻しています…</translation>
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
        <translation>…</translation>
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
    <name>EncoderInputSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>エンコーダ入力設定（有効）</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>誤差許容値</translation>
    </message>
    <message>
        <source>0 - 80 [%]</source>
        <translation>0 - 80 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>エンコーダ1パルス</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>エンコーダ2パルス</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [カウント/cm]</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告: 必要な安全距離が5mを超えない速度を選択してください。</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>警告: エンコーダパルスはマスター設定と同じ値にしてください。</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>パターン数</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 パターン</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>スタティック入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>Min velocity</source>
        <translation>最小速度</translation>
    </message>
    <message>
        <source>Max velocity</source>
        <translation>最大速度</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Pattern %1</source>
        <translation>パターン %1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>スタティック入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>StackedWidget</source>
        <translation>スタックウィジェット</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>スタティック入力設定</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>エリアを選択</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告: -10～9 [cm/秒] の範囲の値は無効です。</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>開始速度 [cm/秒]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>終了速度 [cm/秒]</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>エンコーダ2</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告: 速度監視が無効です。
 エンコーダ間の速度の不一致は検出されません。</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告: 独立チェックが有効です。
 エンコーダ間の速度の不一致は検出されません。</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>エンコーダ1</translation>
    </message>
    <message>
        <source>Encoder1,2</source>
        <translation>エンコーダ1,2</translation>
    </message>
    <message>
        <source>Velocity divided count</source>
        <translation>速度分割数</translation>
    </message>
    <message>
        <source>The clipboard has records exceeding the list capability</source>
        <translation>クリップボードにリストの容量を超えるレコードがあります</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>開始速度 [cm/秒]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>終了速度 [cm/秒]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>エリアを選択</translation>
    </message>
    <message>
        <source>Area %1%2</source>
        <translation>エリア %1%2</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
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
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>フォルダを指定してください。</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>保護出力オフの前後の
 ログ記録時間</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>ログ記録中。</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The event recorder was stopped.</source>
        <translation>イベントレコーダを停止しました。</translation>
    </message>
    <message>
        <source>Select a folder for the event files</source>
        <translation>イベントファイルの保存先フォルダを選択</translation>
    </message>
</context>
<context>
    <name>FileErrorResponse</name>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>ファイルへの書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>ファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>CRC error occurred.</source>
        <translation>CRCエラーが発生しました。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>ファイルにアクセスできませんでした。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The exceptional error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>製品シリアル番号と8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>送信に成功しました。</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>FoE設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE設定</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>デバイス数:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>対象デバイス:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>7桁のシリアル番号と8桁のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>IPアドレス設定を除外</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The clipboard has records exceeding the list capability</source>
        <translation>クリップボードにリストの容量を超えるレコードがあります</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>%1 and %2 already exist.</source>
        <translation>%1 と %2 は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <source>Do you want to replace them?</source>
        <translation>これらを置き換えますか？</translation>
    </message>
    <message>
        <source>The FoE settings were not saved; the files in %1 are unchanged.</source>
        <translation>FoE設定は保存されませんでした。フォルダ内のファイルは変更されていません（フォルダ: %1）。</translation>
    </message>
    <message>
        <source>The FoE settings were not saved.</source>
        <translation>FoE設定は保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>FoeFilePair</name>
    <message>
        <source>The last save of the FoE files in %1 was cut off.</source>
        <translation>FoEファイルの前回の保存は途中で中断されました（フォルダ: %1）。</translation>
    </message>
    <message>
        <source>Both files were restored to what they were before that save.</source>
        <translation>両方のファイルをその保存の前の状態に戻しました。</translation>
    </message>
    <message>
        <source>It had not changed the FoE files yet.</source>
        <translation>その保存はまだFoEファイルを変更していませんでした。</translation>
    </message>
    <message>
        <source>%1 was restored to what it was before that save.</source>
        <translation>%1 をその保存の前の状態に戻しました。</translation>
    </message>
    <message>
        <source>%1 had been written by that save and was removed.</source>
        <translation>%1 はその保存で書き込まれたものであるため、削除しました。</translation>
    </message>
    <message>
        <source>The file that was %1 before that save is now %2.</source>
        <translation>その保存の前の %1 は、現在 %2 にあります。</translation>
    </message>
    <message>
        <source>%1 was not written by that save and was kept as it is.</source>
        <translation>%1 はその保存で書き込まれたものではないため、そのまま残しました。</translation>
    </message>
    <message>
        <source>%1 was kept as it is; which save wrote it cannot be told.</source>
        <translation>%1 はそのまま残しました。どの保存で書き込まれたかは判別できません。</translation>
    </message>
    <message>
        <source>%1 and %2 come from two different saves, so neither was loaded.</source>
        <translation>%1 と %2 は別々の保存で書き込まれたものであるため、どちらも読み込みませんでした。</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>センシング</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>上下反転設定</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>On</source>
        <comment>delay</comment>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>delay</comment>
        <translation>オフ遅延</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>状態のみ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>受光強度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全ステップ距離</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[分]</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>count</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>センシング設定</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>基準監視設定</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>エリアシーケンス設定</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>パターン設定</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信モード</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データタイプ</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>誤差許容値</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダ</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>切替先エリア</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>切替元エリア %1</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>上下反転設定（有効）</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>上下反転設定（無効）</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>リセット/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Start / restart</source>
        <translation>起動/再起動</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Widget</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Select Setting</source>
        <translation>設定を選択</translation>
    </message>
    <message>
        <source>Pin info</source>
        <translation>ピン情報</translation>
    </message>
    <message>
        <source>Bit info</source>
        <translation>ビット情報</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>センサ情報</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>製品識別情報</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoEスレーブアドレス</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>構成ID（全設定）</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>構成ID（IP設定と日付を除く）</translation>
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
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>製品識別情報</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoEスレーブアドレス</translation>
    </message>
    <message>
        <source>(%1 - %2)</source>
        <extracomment>The range of the FSoE slave address, in the language&apos;s brackets.</extracomment>
        <translation>（%1 - %2）</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>イーサネット情報</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>文字数制限: 64文字</translation>
    </message>
    <message>
        <source>Size limit: 50 characters</source>
        <translation>文字数制限: 50文字</translation>
    </message>
</context>
<context>
    <name>HelpDocuments</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>選択された言語のマニュアルがありません。</translation>
    </message>
    <message>
        <source>The application could not open the manual file %1.</source>
        <translation>マニュアルファイルを開けませんでした（ファイル: %1）。</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>XMLファイル形式の説明書を開けませんでした。</translation>
    </message>
    <message>
        <source>No file named %1 is in the folder %2.</source>
        <translation>該当するファイルがフォルダにありません（ファイル名: %1、フォルダ: %2）。</translation>
    </message>
    <message>
        <source>No program could open %1 in the folder %2.</source>
        <translation>ファイルを開けるプログラムがありませんでした（ファイル: %1、フォルダ: %2）。</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>IO制御</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>エリア番号</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>エンコーダ速度</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>パターン番号</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>エラー番号</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>エラー詳細</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>エラー詳細</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>リセット/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2秒</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4秒</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6秒</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>エリアは確認済みです</translation>
    </message>
</context>
<context>
    <name>KzfProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoEファイル</translation>
    </message>
</context>
<context>
    <name>KzpProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>LabelText</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A name and its value; Chinese takes the full-width colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A label before the field it names.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a list, the first possibly a list itself.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A text and a remark on it in brackets.</extracomment>
        <translation>%1（%2）</translation>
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
    <name>LinkFailure</name>
    <message>
        <source>the connection was refused.</source>
        <translation>接続が拒否されました。</translation>
    </message>
    <message>
        <source>no answer came in time.</source>
        <translation>時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>no route leads to the address.</source>
        <translation>そのアドレスへの経路がありません。</translation>
    </message>
    <message>
        <source>the address was not found.</source>
        <translation>そのアドレスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>the device does not exist.</source>
        <translation>そのデバイスは存在しません。</translation>
    </message>
    <message>
        <source>the device is busy or may not be used.</source>
        <translation>そのデバイスは使用中か、使用が許可されていません。</translation>
    </message>
    <message>
        <source>the sensor at %1, port %2</source>
        <translation>%1（ポート %2）のセンサ</translation>
    </message>
    <message>
        <source>the sensor on %1</source>
        <translation>%1 のセンサ</translation>
    </message>
    <message>
        <source>the attempt was cancelled.</source>
        <translation>接続の試行がキャンセルされました。</translation>
    </message>
    <message>
        <source>the link could not be opened.</source>
        <translation>接続を開けませんでした。</translation>
    </message>
    <message>
        <source>the link could not be opened (%1).</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>接続を開けませんでした（%1）。</translation>
    </message>
    <message>
        <source>The application could not connect to %1: %2</source>
        <translation>%1に接続できませんでした。%2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>%1との接続が切れました。</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続しています…</translation>
    </message>
    <message>
        <source>The connection to %1 was lost and could not be restored: %2</source>
        <translation>%1との接続が切れ、再接続できませんでした。%2</translation>
    </message>
    <message>
        <source>the sensor closed the connection.</source>
        <translation>センサが接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>%1との接続が切れました。%2</translation>
    </message>
    <message>
        <source>No answer came from %1.</source>
        <translation>%1から応答がありませんでした。</translation>
    </message>
    <message>
        <source>the sensor stopped answering.</source>
        <translation>センサが応答しなくなりました。</translation>
    </message>
    <message>
        <source>No usable answer came from %1.</source>
        <translation>%1から有効な応答がありませんでした。</translation>
    </message>
    <message>
        <source>The application closed the connection to %1.</source>
        <translation>%1との接続を閉じました。</translation>
    </message>
    <message>
        <source>the device was removed (the cable pulled or the sensor switched off).</source>
        <translation>デバイスが取り外されました（ケーブルが抜かれたか、センサの電源が切られました）。</translation>
    </message>
</context>
<context>
    <name>LnxInformation</name>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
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
        <translation>ログに名前を付けて保存</translation>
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
    <name>LogPlayerWidget</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>計測ファイルを開く</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>ファイルからセンサの構成を読み込んでいます…</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>計測ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The measurement file %1 holds no readable record.</source>
        <translation>計測ファイル %1 には読み取れるレコードがありません。</translation>
    </message>
    <message>
        <source>The records of the measurement file %1 hold %2 scan steps each, not the %3 its header states. They are replayed as recorded.</source>
        <translation>計測ファイル %1 のレコードはそれぞれ %2 スキャンステップを持ち、ヘッダに記載された %3 ではありません。記録されたとおりに再生します。</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 is cut short and was skipped.</source>
        <translation>計測ファイル %2 のレコード %1 は途中で切れているため、スキップしました。</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 holds %3 scan steps where the other records of the file hold %4. It was skipped.</source>
        <translation>計測ファイル %2 のレコード %1 は %3 スキャンステップを持ちますが、このファイルの他のレコードは %4 です。このレコードはスキップしました。</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 is garbled and was skipped.</source>
        <translation>計測ファイル %2 のレコード %1 は内容が壊れているため、スキップしました。</translation>
    </message>
    <message>
        <source>Damaged records skipped in this file: %1.</source>
        <translation>このファイルでスキップした破損レコード数: %1</translation>
    </message>
    <message>
        <source>Log File (%1)</source>
        <translation>計測ファイル (%1)</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Please specify a file!</source>
        <translation>ファイルを指定してください。</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>計測ファイルへの記録を開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>スキャン上限:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>スキャン回数:</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>計測ファイルを保存</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>計測ファイル (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>センサの構成をファイルに保存しています…</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 スキャン</translation>
    </message>
    <message>
        <source>A recording that did not end normally was kept as a partial file:
%1
It can be replayed up to its last whole record.</source>
        <translation>正常に終了しなかった記録が途中ファイルとして残っています:
%1
最後の完全なレコードまで再生できます。</translation>
    </message>
    <message>
        <source>Recording into %1 would overwrite %2. Choose another file name.</source>
        <translation>%1 に記録すると %2 が上書きされます。別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>The connection to the sensor ended, so the recording was stopped.</source>
        <translation>センサとの接続が切れたため、記録を停止しました。</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>記録を停止しました。</translation>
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
        <translation>開く…</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存…</translation>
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
        <translation>領域を削除</translation>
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
        <translation>領域をコピー</translation>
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
        <translation>領域を切り取り</translation>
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
        <translation>領域を貼り付け</translation>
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
        <translation>新規…</translation>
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
        <source>Initializing sensor settings...</source>
        <translation>センサの構成を初期化しています…</translation>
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
        <source>Sensor is initialized.</source>
        <translation>センサを初期化しました。</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>デバイスの構成が不完全です！</translation>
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
    <message>
        <source>A transmission is running.</source>
        <translation>送信中です。</translation>
    </message>
    <message>
        <source>The application can be closed when it has ended.</source>
        <translation>送信が終わるまでアプリケーションは閉じられません。</translation>
    </message>
    <message>
        <source>Try again when it has ended.</source>
        <translation>送信が終わってから、もう一度操作してください。</translation>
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
        <translation>デバイスの構成が不完全です！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを設定し直してください。</translation>
    </message>
    <message>
        <source>The application is transitioning to setting mode.</source>
        <translation>設定モードに切り替えます。</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>センサから構成を読み込みますか？</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから構成を読み込んでいます…</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>モニタモードに切り替えます。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>ログの再生にはセンサからの切断が必要です。</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>切断しますか？</translation>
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
    <name>MonitorToolBox</name>
    <message>
        <source>ToolBox</source>
        <translation>ツールボックス</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>レコーダ</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>イベントレコーダ</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤ</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Multi-Line Numeric Input</source>
        <translation>折れ線の数値入力</translation>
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
    <name>MutingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>6 min</source>
        <translation>6分</translation>
    </message>
    <message>
        <source>12 min</source>
        <translation>12分</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE signal</source>
        <translation>MUTING/OVERRIDE 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>it does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>フォルダです。</translation>
    </message>
    <message>
        <source>it is too large (over %1 MB).</source>
        <translation>ファイルが大きすぎます（%1 MB を超えています）。</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>it is not a project file of this application.</source>
        <translation>このアプリケーションのプロジェクトファイルではありません。</translation>
    </message>
    <message>
        <source>it is not a measurement file of this application.</source>
        <translation>このアプリケーションの計測ファイルではありません。</translation>
    </message>
    <message>
        <source>it is neither a project file nor a measurement file of this application.</source>
        <translation>このアプリケーションのプロジェクトファイルでも計測ファイルでもありません。</translation>
    </message>
    <message>
        <source>it is damaged at byte %1.</source>
        <translation>バイト位置 %1 で破損しています。</translation>
    </message>
    <message>
        <source>it is cut short after byte %1.</source>
        <translation>%1 バイトの後で途切れています。</translation>
    </message>
    <message>
        <source>it is damaged: its content does not match its check sum.</source>
        <translation>破損しています。内容がチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>読み込めません。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>it is cut short in its header, after byte %1.</source>
        <translation>ヘッダの途中、%1 バイトの後で途切れています。</translation>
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
        <translation>初期化しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>残り時間: 計算中…</translation>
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
    <name>PDFGenerator</name>
    <message>
        <source>No file name given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>The report page did not finish loading.</source>
        <translation>レポートページの読み込みが完了しませんでした。</translation>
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
        <source>Change Password</source>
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
    <name>PasswordRequests</name>
    <message>
        <source>The sensor did not answer the change of its password: it may or may not hold the new password.</source>
        <translation>センサがパスワードの変更に応答しませんでした。センサが新しいパスワードを保持しているかどうかは分かりません。</translation>
    </message>
    <message>
        <source>Restart the sensor, then log in to its setting mode to check which password it takes.</source>
        <translation>センサを再起動してから設定モードにログインし、センサがどちらのパスワードを受け付けるかを確認してください。</translation>
    </message>
</context>
<context>
    <name>PdfFileWriter</name>
    <message>
        <source>The printer does not write PDF.</source>
        <translation>プリンタがPDFを出力しません。</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>PDFを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The PDF could not be moved to %1.</source>
        <translation>PDFを%1へ移動できませんでした。</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>レポートファイル</translation>
    </message>
</context>
<context>
    <name>PinAssignModel</name>
    <message>
        <source>Pin assignment</source>
        <translation>ピン割り当て</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>No</source>
        <comment>pin number</comment>
        <translation>番号</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>描画エリア</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>マウス位置</translation>
    </message>
    <message>
        <source>X : --</source>
        <translation>X: --</translation>
    </message>
    <message>
        <source>Y : --</source>
        <translation>Y: --</translation>
    </message>
    <message>
        <source>Radius : --</source>
        <translation>半径: --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>角度: --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>ステップ: --</translation>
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
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>エラー検出</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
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
        <translation>構成をファイルに保存しています…</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>ファイルから構成を読み込んでいます…</translation>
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
        <translation>計測ファイル</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>センサの構成を初期化しています…</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>構成を初期化しようとしています。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>このファイルは現在の設定に対応していません。</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>それでも保存しますか？</translation>
    </message>
    <message>
        <source>Project file</source>
        <translation>プロジェクトファイル</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能は無効になりました。</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>レーザ停止モードは無効になりました。</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>上下反転設定は無効になりました。</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>基準監視機能の応答時間は1秒に変更されました。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小検出幅は70mmに変更されました。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>最小検出幅は150mmに変更されました。</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>エンコーダ入力機能の誤差許容値は45%に変更されました。</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>対応していないエンコーダ速度は初期値に戻されました。</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>入力Eの有効設定には対応していないため、8パターン設定は無効になりました。</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>イーサネット情報は初期値に戻されました。</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>エンコーダ入力機能は無効になりました。</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>補助出力機能は無効になりました。</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>マスター/スレーブ通信エラーの個別設定は無効になりました。</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>独立チェック機能は無効になりました。</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[分]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT通信を使用</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>ハードウェアIOを使用</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>手動 / 自動</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>手動 / 手動</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>自動 / 自動</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窓汚れエラー</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窓汚れ警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同期信号</translation>
    </message>
    <message>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <source>MUTING3 - MUTING4</source>
        <translation>MUTING3 - MUTING4</translation>
    </message>
    <message>
        <source>MUTING4 - MUTING3</source>
        <translation>MUTING4 - MUTING3</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>スタティック入力</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Slave %0</source>
        <translation>スレーブ%0</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>エリアコメントの使用できない文字を削除しました。</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>上下反転設定（有効）</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>上下反転設定（無効）</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection 1 + Warning 1, 2 and master slave function is disabled.</source>
        <translation>動作モードは保護 1 + 警告 1、2に変更され、マスター・スレーブ機能は無効になりました。</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection 1 + Warning 1, 2 and encoder input function is disabled.</source>
        <translation>動作モードは保護 1 + 警告 1、2に変更され、エンコーダ入力機能は無効になりました。</translation>
    </message>
    <message>
        <source>Protection 1 + Warning 1, 2</source>
        <translation>保護 1 + 警告 1、2</translation>
    </message>
    <message>
        <source>Protection 1, 2</source>
        <translation>保護 1、2</translation>
    </message>
</context>
<context>
    <name>ProtectionGroupsPage</name>
    <message>
        <source> (Enabled)</source>
        <translation>（有効）</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation>（無効）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>セーフティレーザスキャナ</translation>
    </message>
    <message>
        <source>Safety Sensor</source>
        <translation>セーフティセンサ</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>設定レポート</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Muting </source>
        <translation>ミューティング </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>エラーログ</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新のエラーはリストの最後に表示されます。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>電源投入後のエラー</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>電源投入前のエラー</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>検出ログ</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>製品識別情報</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoEスレーブアドレス</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>構成ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>全設定</translation>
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
        <source>Sensing settings</source>
        <translation>センシング設定</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有効エリア</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信モード</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データタイプ</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>インターロック設定</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>ミューティング設定</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE %1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>エンコーダ入力設定</translation>
    </message>
    <message>
        <source>ENC %1</source>
        <translation>ENC %1</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF応答時間</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>エリアコメント</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>スキャンスキップ回数</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>状態のみ</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>受光強度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全ステップ距離</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>エリアシーケンス設定</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>切替元エリア</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>切替先エリア</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>切替元
エリア %0</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>IP設定と日付を除く</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>センサ情報</translation>
    </message>
    <message>
        <source>On</source>
        <comment>delay</comment>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>delay</comment>
        <translation>オフ遅延</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>リセット/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Start / restart</source>
        <translation>起動/再起動</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The scans recorded until then, %1 in all, were kept in %2.</source>
        <translation>それまでに記録したスキャン（計 %1 件）は %2 に保存されました。</translation>
    </message>
    <message>
        <source>No scan was recorded, so no file was kept.</source>
        <translation>スキャンが記録されていないため、ファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 は変更されていません。</translation>
    </message>
</context>
<context>
    <name>RecordingRoom</name>
    <message>
        <source>Recording into %1 was not started: it needs %2 of room on the disk, and %3 are free.</source>
        <translation>記録を開始できませんでした。ディスクの空き容量が足りません（必要: %2、残り: %3、ファイル: %1）。</translation>
    </message>
    <message>
        <source>The event recorder was not started: each event file in %1 needs %2 of room on the disk, and %3 are free.</source>
        <translation>イベントレコーダを開始できませんでした。イベントファイルを保存するディスクの空き容量が足りません（ファイルごとに必要: %2、残り: %3、フォルダ: %1）。</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Area %1</source>
        <translation>エリア %1</translation>
    </message>
    <message>
        <source>Protection %1</source>
        <translation>保護 %1</translation>
    </message>
    <message>
        <source>Warning %1</source>
        <translation>警告 %1</translation>
    </message>
    <message>
        <source>Muting %1</source>
        <translation>ミューティング %1</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Region Settings</source>
        <translation>領域設定</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100-10000 mm</source>
        <translation>100-10000 mm</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF応答時間</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>ティーチング</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>XY座標</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>極座標</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>スキャンスキップ回数 %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>応答時間設定 x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>デバイスの応答時間はスキャンスキップ回数の設定に応じて変わります。</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>OFF応答時間を選択すると、応答時間は動作エリアの応答時間に変わりますのでご注意ください。</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>システムクリップボードにコピーされた使用できない文字は0に置き換えられます。</translation>
    </message>
</context>
<context>
    <name>ReportTableEncoderInputModel</name>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>開始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>終了速度</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>ReportTableSpeedModel</name>
    <message>
        <source>From velocity</source>
        <translation>開始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>終了速度</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>エリアを選択</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>プロジェクトレポート</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>エラーレポート</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>検出ログレポート</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF出力</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新のエラーはリストの最後に表示されます。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>電源投入後のエラー</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>電源投入前のエラー</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>センサのエラーログをクリアできませんでした。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>センサのエラーログを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>センサの検出ログをクリアできませんでした。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>センサの検出ログを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>プロジェクトレポートを保存</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>レポートファイル (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>レポートファイル</translation>
    </message>
    <message>
        <source>Report file %1 was saved.</source>
        <translation>レポートファイル %1 を保存しました。</translation>
    </message>
</context>
<context>
    <name>SafetyCatProjectReport</name>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>誤差許容値</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[カウント/cm]</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>エンコーダ1パルス</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>エンコーダ2パルス</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>Encoder1 From velocity</source>
        <translation>エンコーダ1 開始速度</translation>
    </message>
    <message>
        <source>Encoder1 To velocity</source>
        <translation>エンコーダ1 終了速度</translation>
    </message>
    <message>
        <source>Encoder1,2 From velocity</source>
        <translation>エンコーダ1,2 開始速度</translation>
    </message>
    <message>
        <source>Encoder1,2 To velocity</source>
        <translation>エンコーダ1,2 終了速度</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立チェック</translation>
    </message>
    <message>
        <source>Encoder2 From velocity</source>
        <translation>エンコーダ2 開始速度</translation>
    </message>
    <message>
        <source>Encoder2 To velocity</source>
        <translation>エンコーダ2 終了速度</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>開始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>終了速度</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距離</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>エリアを選択</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>検出ログなし</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
</context>
<context>
    <name>SafetyProtocol</name>
    <message>
        <source>Reception failed count %1</source>
        <translation>受信失敗回数 %1</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Unexpected reply %1</source>
        <translation>予期しない応答 %1</translation>
    </message>
    <message>
        <source>Timeout failed count %1</source>
        <translation>タイムアウト回数 %1</translation>
    </message>
</context>
<context>
    <name>SafetySensor</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部システムエラー。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>メーカーによる対応が必要です。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信エラー。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>マスターコントローラとの接続線を確認してください。</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>リセット入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>エンコーダの設定を確認してください。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>センサの構成が不完全です。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>センサを再設定してください。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>入力されたエリアが範囲外です。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>有効エリア数の設定またはエリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>エリア入力信号の正転と反転が一致しません。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>エリア入力信号を確認してください。</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>現在のエリアシーケンス設定ではこのエリアに切り替えられません。</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>エリアシーケンスの設定を確認してください。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>エンコーダ速度が対応する最大速度を超えています。</translation>
    </message>
    <message>
        <source>Check the encoder ratings.</source>
        <translation>エンコーダの定格を確認してください。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>エンコーダ間の不一致が制限時間を超えました。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>エンコーダと設定を確認してください。</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>現在のエンコーダ速度に対するエリアが設定されていません。</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>この速度に対するエリアを設定してください。</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>選択されたスタティック入力は未使用に設定されています。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>エンコーダ速度が設定された最大速度を超えています。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>モータが不安定です。</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>周囲のノイズレベルと取り付け状態を確認してください。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>レーザエラー。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>干渉信号が検出されました。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>周囲を確認し、干渉源を取り除いてください。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>使用温度エラー。</translation>
    </message>
    <message>
        <source>Check the operating temperature range.</source>
        <translation>使用温度範囲を確認してください。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>電源の電圧・電流エラー。</translation>
    </message>
    <message>
        <source>Check the power supply ratings.</source>
        <translation>電源の定格を確認してください。</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>センサリセット入力エラー。</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>通信リセット入力エラー。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距離に物体があるか、光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>物体を取り除くか、光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干渉エラー。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>取り付けの向きを変更してください。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>リセット入力の作動時間が制限を超えました。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>コントローラを確認してください。</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>基準物体までの距離が変化しました。</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>センサの位置ずれと基準物体の有無を確認してください。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窓が汚れています。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>光学窓を清掃してください。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窓が外れているか汚れています。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>窓を交換または清掃してください。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>交換後の光学窓の校正が完了していません。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>デバイスは工場出荷状態です。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>デバイスを設定してください。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>デバイスの構成に関するエラー。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>デバイスを再設定してください。</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>it is write-protected.</source>
        <translation>書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>its folder does not exist.</source>
        <translation>保存先のフォルダが存在しません。</translation>
    </message>
    <message>
        <source>its folder cannot be written.</source>
        <translation>保存先のフォルダに書き込めません。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>フォルダです。</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>the save was cancelled.</source>
        <translation>保存がキャンセルされました。</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself.</source>
        <translation>自分自身に戻るリンクです。</translation>
    </message>
    <message>
        <source>its name is too long.</source>
        <translation>名前が長すぎます。</translation>
    </message>
    <message>
        <source>it cannot be written.</source>
        <translation>書き込めません。</translation>
    </message>
    <message>
        <source>it cannot be written (%1).</source>
        <extracomment>%1 is the operating system&apos;s own description of the error.</extracomment>
        <translation>書き込めません（%1）。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 could not be saved because of %2: %3</source>
        <translation>%1 を保存できませんでした。原因は %2 です: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened because of %2: %3</source>
        <translation>%1 を開けませんでした。原因は %2 です: %3</translation>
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
        <translation>置き換えますか？</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>エリア %0%1</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>センシング設定</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>30 ms</source>
        <translation>30 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>270 ms</source>
        <translation>270 ms</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2秒</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>レーザ停止モード（無効）</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>上下反転設定（無効）</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>補助出力</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP設定</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>要求時</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>ターゲットモード</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データタイプ</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>状態のみ（XR00）</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>状態 + 距離（AR02）</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>状態 + 距離 + 受光強度（AR04）</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>状態 + 全ステップ距離（AR07）</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>インターロック</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>ミューティング</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保護距離</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>レーザ停止モード（有効）</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>上下反転設定（有効）</translation>
    </message>
</context>
<context>
    <name>SensorDefaultMachine</name>
    <message>
        <source>The sensor did not answer the initialization: it may or may not have been initialized.</source>
        <translation>センサが初期化に応答しませんでした。センサが初期化されたかどうかは分かりません。</translation>
    </message>
    <message>
        <source>Restart the sensor, then read the configuration from it to check what it holds.</source>
        <translation>センサを再起動してから構成を読み込み、センサが保持している内容を確認してください。</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>センサの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>The sensor refused the initialization: its settings were not changed.</source>
        <translation>センサが初期化を拒否しました。センサの構成は変更されていません。</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>工場出荷時の状態に初期化しています…</translation>
    </message>
</context>
<context>
    <name>SensorEditionMachine</name>
    <message>
        <source>Entering setting mode...</source>
        <translation>設定モードに移行しています…</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>パスワードの変更に成功しました。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから構成を読み込んでいます…</translation>
    </message>
    <message>
        <source>A transmission is running.</source>
        <translation>送信中です。</translation>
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
        <source>Connected</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>SensorMonitorMachine</name>
    <message>
        <source>Starting the monitoring...</source>
        <translation>モニタを開始しています…</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Laser off</source>
        <translation>レーザ停止</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Function view</source>
        <translation>機能ビュー</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>検出テーブル</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから構成を読み込んでいます…</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X: %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y: %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径: %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度: %1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>ステップ: %1</translation>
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
    <message>
        <source>it names no product</source>
        <translation>製品名がありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file cannot be read or deciphered (damaged or cut short)</source>
        <translation>ファイルを読み取れないか復号できません（破損しているか途中で切れています）</translation>
    </message>
    <message>
        <source>its text is not a valid profile (a JSON object)</source>
        <translation>内容が有効なプロファイル（JSON オブジェクト）ではありません</translation>
    </message>
    <message>
        <source>These sensor profiles could not be loaded:
%1</source>
        <translation>次のセンサプロファイルを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>No sensor profile was loaded: the application has no scanner model. It looked for profiles (*.set) in %1.</source>
        <translation>センサプロファイルが読み込まれなかったため、センサのモデルがありません。プロファイル (*.set) の検索場所: %1</translation>
    </message>
    <message>
        <source>the file is too large (a profile holds at most 16 MB)</source>
        <translation>ファイルが大きすぎます（プロファイルは最大 16 MB です）</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>送信処理を開始しています…</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>基準エリアを送信・照合しています…</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>保護エリアを送信・照合しています…</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>警告エリアを送信・照合しています…</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>ミューティングエリアを送信・照合しています…</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>送信処理を完了しています。</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>センサを再起動しています。お待ちください。</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>送信処理を開始しました。</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>基準エリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>保護エリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>警告エリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>ミューティングエリア設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>送信処理が完了しました。</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>センサが再起動しました。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>センサの再起動を中断しました。</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>送信に成功しました。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Transmitting and verifying functional settings...</source>
        <translation>機能設定を送信・照合しています…</translation>
    </message>
    <message>
        <source>Functional settings transmission completed.</source>
        <translation>機能設定の送信が完了しました。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
</context>
<context>
    <name>SensorWaitHold</name>
    <message>
        <source>Identifying the sensor...</source>
        <translation>センサを識別しています…</translation>
    </message>
    <message>
        <source>Logging in to the sensor&apos;s setting mode...</source>
        <translation>設定モードにログインしています…</translation>
    </message>
    <message>
        <source>Changing the sensor&apos;s password...</source>
        <translation>センサのパスワードを変更しています…</translation>
    </message>
    <message>
        <source>Reading the logs from sensor...</source>
        <translation>センサからログを読み込んでいます…</translation>
    </message>
    <message>
        <source>Clearing the log in the sensor...</source>
        <translation>センサのログを消去しています…</translation>
    </message>
    <message>
        <source>Returning the sensor to normal operation...</source>
        <translation>センサを通常動作に戻しています…</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor was identified.</source>
        <translation>センサの確認が終わる前に接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the login to its setting mode.</source>
        <translation>センサが設定モードへのログインに応答する前に接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the change of its password.</source>
        <translation>センサがパスワードの変更に応答する前に接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor sent its logs.</source>
        <translation>センサがログを送る前に接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the clearing of its log.</source>
        <translation>センサがログの消去に応答する前に接続を閉じました。</translation>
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
    <name>SettingAlterations</name>
    <message>
        <source>The settings read cannot be shown as they are. The editor changed them:</source>
        <translation>読み込んだ構成はそのままでは表示できません。エディタが次のように変更しました:</translation>
    </message>
    <message>
        <source>%1: the value %2 is not in the list; it was changed to %3.</source>
        <translation>%1: 値 %2 は一覧にありません。%3 に変更されました。</translation>
    </message>
    <message>
        <source>%1 was switched on.</source>
        <translation>%1がオンになりました。</translation>
    </message>
    <message>
        <source>%1 was switched off.</source>
        <translation>%1がオフになりました。</translation>
    </message>
    <message>
        <source>restart mode</source>
        <translation>起動/再起動</translation>
    </message>
    <message>
        <source>interlock delay</source>
        <translation>インターロック遅延</translation>
    </message>
    <message>
        <source>muting input sequence</source>
        <translation>ミューティング入力順序</translation>
    </message>
    <message>
        <source>muting input time difference</source>
        <translation>入力間の時間間隔</translation>
    </message>
    <message>
        <source>maximum muting period</source>
        <translation>最大ミューティング時間</translation>
    </message>
    <message>
        <source>maximum override period</source>
        <translation>最大オーバーライド時間</translation>
    </message>
    <message>
        <source>Protection %1: interlock and muting cannot both be on; interlock was switched off.</source>
        <translation>保護 %1: インターロックとミューティングは同時にオンにできません。インターロックがオフになりました。</translation>
    </message>
    <message>
        <source>Protection %1: interlock cannot be on while muting is on; interlock was switched off.</source>
        <translation>保護 %1: ミューティングがオンの間はインターロックをオンにできません。インターロックがオフになりました。</translation>
    </message>
    <message>
        <source>Protection %1: interlock was switched on.</source>
        <translation>保護 %1: インターロックがオンになりました。</translation>
    </message>
    <message>
        <source>Protection %1: interlock was switched off.</source>
        <translation>保護 %1: インターロックがオフになりました。</translation>
    </message>
    <message>
        <source>Protection %1: %2</source>
        <translation>保護 %1: %2</translation>
    </message>
    <message>
        <source>Protection %1: muting cannot be on while the encoder input is on; muting was switched off.</source>
        <translation>保護 %1: エンコーダ入力がオンの間はミューティングをオンにできません。ミューティングがオフになりました。</translation>
    </message>
    <message>
        <source>Protection %1: muting was switched on.</source>
        <translation>保護 %1: ミューティングがオンになりました。</translation>
    </message>
    <message>
        <source>Protection %1: muting was switched off.</source>
        <translation>保護 %1: ミューティングがオフになりました。</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>最小検出幅</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>エリア入力遅延</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>補助出力1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>補助出力2</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>エンコーダ入力</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>エリアシーケンス</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基準監視</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>上下反転設定</translation>
    </message>
    <message>
        <source>UDP communication mode</source>
        <translation>UDP 通信モード</translation>
    </message>
    <message>
        <source>UDP data type</source>
        <translation>UDP データタイプ</translation>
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
    <name>SettingsCollectionMachine</name>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから構成を読み込んでいます…</translation>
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
        <translation>センサから構成を読み込んでいます。</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>ファイルから構成を読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>センサから構成を読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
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
    <message>
        <source>Dimension</source>
        <translation>寸法</translation>
    </message>
</context>
<context>
    <name>StaticPatternReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度監視</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立チェック</translation>
    </message>
    <message>
        <source>Encoder2 From velocity</source>
        <translation>エンコーダ2 開始速度</translation>
    </message>
    <message>
        <source>Encoder2 To velocity</source>
        <translation>エンコーダ2 終了速度</translation>
    </message>
    <message>
        <source>Encoder1 From velocity</source>
        <translation>エンコーダ1 開始速度</translation>
    </message>
    <message>
        <source>Encoder1,2 From velocity</source>
        <translation>エンコーダ1,2 開始速度</translation>
    </message>
    <message>
        <source>Encoder1 To velocity</source>
        <translation>エンコーダ1 終了速度</translation>
    </message>
    <message>
        <source>Encoder1,2 To velocity</source>
        <translation>エンコーダ1,2 終了速度</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>エリアを選択</translation>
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
        <translation>デバイスの構成が不完全です！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>デバイスを設定し直してください。</translation>
    </message>
</context>
<context>
    <name>StepValidation</name>
    <message>
        <source>Please check the configuration.</source>
        <translation>構成を確認してください。</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>エンコーダ入力設定が完了していません。</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP設定が不正です。</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>次のステップに進む前にUDPを正しく設定してください。</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>各欄に「0.0.0.0」は指定できません。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IPアドレスとデフォルトゲートウェイは異なる値にしてください。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IPアドレスとデフォルトゲートウェイは同じローカルネットワーク内にしてください。</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>エリア構成が完了していません。</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>次のステップに進む前にすべてのエリアを正しく設定してください。</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>有効なすべての保護エリアを正しく設定してください。</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>基準エリアには0.75°以上の区間を1つ、または0.25°以上の区間を2つ以上設定してください。</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>保護エリアの区間は1.75°以上にしてください。</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>警告エリアの区間は1.75°以上にするか、なしにしてください。</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>エリアシーケンス設定が完了していません。</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>エリアシーケンスは各行に1つ以上チェックを入れて設定してください。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>-10～9 [cm/秒] の範囲外の速度を選択してください。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>-9～9 [cm/秒] の範囲外の速度を選択してください。</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>同じエリアが複数回使用されないようにエリアを割り当ててください。</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>エンコーダ入力には1つ以上のエンコーダ入力パターンを設定してください。</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>ヒント:</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>テンプレートファイル</translation>
    </message>
</context>
<context>
    <name>TransmissionHandOver</name>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>通信の開始時に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>機能設定の送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>基準エリアの送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>保護エリアの送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>警告エリアの送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>ミューティングエリアの送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>通信の終了時に送信に失敗しました。</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>送信に失敗しました。</translation>
    </message>
    <message>
        <source>The sensor did not answer the confirmation of the transmission: it may or may not have stored the configuration.</source>
        <translation>センサが送信の確定に応答しませんでした。送信した構成をセンサが保持しているかどうかは分かりません。</translation>
    </message>
    <message>
        <source>Restart the sensor, then read the configuration back from it to check what it holds.</source>
        <translation>センサを再起動してから構成を読み込み、センサが保持している内容を確認してください。</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>送信を開始します。</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>保存を開始します。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>すべてのエリアの確認が完了していません。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>センサを再起動してください。</translation>
    </message>
</context>
<context>
    <name>TransmitWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>UnkeptContent</name>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this application (%2).</source>
        <translation>%1 は、このアプリケーションの新しいバージョン (%2) で書き込まれています。</translation>
    </message>
    <message>
        <source>This version knows everything it holds.</source>
        <translation>このバージョンは、その内容をすべて扱えます。</translation>
    </message>
    <message>
        <source>This version does not know the following and will not keep it when the project is saved:</source>
        <translation>このバージョンは次の内容を認識できないため、プロジェクトを保存するときに保持しません:</translation>
    </message>
    <message>
        <source>%1 holds settings this version does not know. It will not keep them when the project is saved:</source>
        <translation>%1 には、このバージョンが認識できない設定があります。プロジェクトを保存するときには保持しません:</translation>
    </message>
    <message>
        <source>Saving the project leaves out what this version does not know of %1:</source>
        <translation>プロジェクトを保存すると、%1 のうちこのバージョンが認識できない次の内容は失われます:</translation>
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
または計測ファイルを開く</translation>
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
    <message>
        <source>No</source>
        <comment>pin number</comment>
        <translation>番号</translation>
    </message>
</context>
<context>
    <name>XmlImportReport</name>
    <message>
        <source>Reference area</source>
        <translation>基準エリア</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>%1, %2: no %3; not imported.</source>
        <translation>%1、%2: %3 がありません。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: %3 is not a number; not imported.</source>
        <translation>%1、%2: %3 が数値ではありません。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: %3 is missing; not imported.</source>
        <translation>%1、%2: %3 が欠けています。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: given more than once; not imported.</source>
        <translation>%1、%2: 2 回以上指定されています。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: the area has no such region; not imported.</source>
        <translation>%1、%2: エリアにこの領域がありません。インポートされません。</translation>
    </message>
    <message>
        <source>%1: region type &quot;%2&quot; is not one this area takes; not imported.</source>
        <translation>%1: 領域タイプ「%2」はこのエリアでは使えません。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: %3 %4 is outside %5 to %6; set to %7.</source>
        <translation>%1、%2: %3 %4 は %5～%6 の範囲外です。%7 に設定しました。</translation>
    </message>
    <message>
        <source>%1, %2: has 1 point where %3 are expected; not imported.</source>
        <translation>%1、%2: 点の数が 1 です。%3 個必要です。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: has %3 points where %4 are expected; not imported.</source>
        <translation>%1、%2: 点の数が %3 です。%4 個必要です。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: point %3 has no value; not imported.</source>
        <translation>%1、%2: 点 %3 に値がありません。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: point %3 is &quot;%4&quot;, not a whole number; not imported.</source>
        <translation>%1、%2: 点 %3 の値「%4」は整数ではありません。インポートされません。</translation>
    </message>
    <message>
        <source>%1, %2: point %3 is %4, outside 0 to %5 mm; not imported.</source>
        <translation>%1、%2: 点 %3 の値 %4 は 0～%5 mm の範囲外です。インポートされません。</translation>
    </message>
    <message>
        <source>ON delay</source>
        <translation>オン遅延</translation>
    </message>
    <message>
        <source>OFF delay</source>
        <translation>オフ遅延</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>%1, %2: %3 code %4 is not offered; set to %5 ms (code %6).</source>
        <translation>%1、%2: %3のコード %4 は選べない値です。%5 ms（コード %6）に設定しました。</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>Active area count is invalid.</source>
        <translation>有効エリア数が不正です。</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>エリア構成が不正です。</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XMLファイルの形式に対応していません。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>スキャンスキップ回数機能は無効になりました。</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>対応していない応答時間を最も近い値に変更しました。</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>エリアコメントの使用できない文字を削除しました。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>対応していないスキャンスキップ回数を初期値に戻しました。</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XMLファイル</translation>
    </message>
</context>
</TS>
