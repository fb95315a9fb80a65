<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation>关于本应用程序</translation>
    </message>
    <message>
        <source>by</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation> (修订 </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>未选中</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>圆形数值输入</translation>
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
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>张角</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>起始:</translation>
    </message>
    <message>
        <source>[°]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>The application is quitting.</source>
        <translation>应用程序即将退出。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>不支持所连接的传感器。
请检查传感器规格。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>不支持所连接的传感器。</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>本应用程序与所连接传感器的版本不兼容。</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>请将应用程序更新到最新版本。</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>传感器处于设置模式。</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>如果断开传感器，将以先前的设置继续正常运行。</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>应用程序无法连接到传感器。</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>请重新启动传感器。</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>传感器已从计算机上拔下。
应用程序正在关闭连接。</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>与传感器通信失败。</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>正在连接传感器...</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>直线数值输入</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>折线数值输入</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>矩形数值输入</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>圆形数值输入</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>断开设备</translation>
    </message>
</context>
<context>
    <name>HelpDocuments</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>缺少所选语言的手册。</translation>
    </message>
    <message>
        <source>The application could not open the manual file in %1.</source>
        <translation>应用程序无法打开 %1 中的手册文件。</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>无法打开 XML 文件格式说明。</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>直线数值输入</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终点</translation>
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
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>LogMessageModel</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>LogMessageWidget</name>
    <message>
        <source>Save Log as</source>
        <translation>日志另存为</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Log is saved successfully.</source>
        <translation>日志已成功保存。</translation>
    </message>
    <message>
        <source>Output file could not be created.</source>
        <translation>无法创建输出文件。</translation>
    </message>
    <message>
        <source>Log Console</source>
        <translation>日志控制台</translation>
    </message>
    <message>
        <source>Log Message</source>
        <translation>日志消息</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>工具栏2</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>关于应用程序</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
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
        <translation>另存为...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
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
        <translation>手册</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I</source>
        <translation>Ctrl+Alt+I</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>接线</translation>
    </message>
    <message>
        <source>Delete single zone</source>
        <translation>删除单个区域段</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Delete single area</source>
        <translation>删除单个区域</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Delete all areas</source>
        <translation>删除所有区域</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+D</source>
        <translation>Ctrl+Alt+Shift+D</translation>
    </message>
    <message>
        <source>Copy single zone</source>
        <translation>复制单个区域段</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy single area</source>
        <translation>复制单个区域</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Cut single zone</source>
        <translation>剪切单个区域段</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Cut single area</source>
        <translation>剪切单个区域</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste single zone</source>
        <translation>粘贴单个区域段</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Paste single area</source>
        <translation>粘贴单个区域</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XML文件格式</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>应用程序即将退出。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改?</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>正在初始化传感器设置...</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>将初始化传感器。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>正在初始化为出厂默认状态...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>传感器已初始化。</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>传感器初始化失败。</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>设备配置不完整！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>正在读取基准区域。</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>正在读取保护区域。</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>正在读取警告区域。</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>正在读取屏蔽区域。</translation>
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
        <translation>设备配置不完整!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>应用程序正在切换到配置模式。</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>是否从传感器读取设置?</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>应用程序正在切换到监视模式。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改?</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>回放日志需要断开与传感器的连接。</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>是否断开连接?</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>折线数值输入</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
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
        <translation>运行中</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>剩余时间: 正在计算...</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>剩余时间: 约 </translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 小时 </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 分钟 </translation>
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
        <translation>密码</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>密码不正确！</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>请输入8位密码。</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>再次输入</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>请输入8位密码以登录。</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>密码不正确！</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>请输入新密码，并再次输入以确认。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>密码为空。</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>密码需要8个字符。</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>密码与确认不一致。</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>绘图区域</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>保护3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>保护4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>保护5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>鼠标位置</translation>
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
        <translation>步 : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>画布旋转</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>画布翻转</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>开始更新</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>保存画布图像</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>图像文件 (*.png)</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>无法保存图像。</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>保存项目文件</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>正在将设置保存到文件...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>无法保存项目</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>正在从文件读取设置...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>无法打开项目。</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>应用程序正在打开文件。</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>打开项目文件</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>打开项目文件或测量文件</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>正在初始化传感器设置...</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>应用程序正在初始化设置。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>无法打开 FoE 设置。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>该文件不支持当前设置。</translation>
    </message>
</context>
<context>
    <name>SaveFileName</name>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>是否替换？</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>传感器信息</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>传感器状态</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD卡状态</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>断开状态</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>最低版本</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- 请按重新扫描 --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>断开设备</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>发现无效的设置块。</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>无效的设置块名称[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>设置[&quot;%2&quot;]不支持 widget_type[&quot;%1&quot;]</translation>
    </message>
</context>
<context>
    <name>SettingsReadProcedure</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>应用程序正在从传感器读取设置。</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>应用程序正在从文件加载设置。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>矩形数值输入</translation>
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
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>StatusBarIndicators</name>
    <message>
        <source>Sensor connected</source>
        <translation>传感器已连接</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>传感器未连接</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>设备配置不完整!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>打开项目文件
或测量文件</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>接线</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>显示单页</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>显示对开页</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>显示所有页面概览</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>保存接线图</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The wiring sheet could not be saved.</source>
        <translation>无法保存接线图。</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>输出 PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
