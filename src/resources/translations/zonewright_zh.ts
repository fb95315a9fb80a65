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
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1（开发者：%2）</translation>
    </message>
    <message>
        <source>Rev %1</source>
        <translation>修订 %1</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>区域有错误</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>区域已更改</translation>
    </message>
</context>
<context>
    <name>AbstractPatternReportWidget</name>
    <message>
        <source>Pattern</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>重做更改</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>复制当前区域</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>剪切当前区域</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>粘贴到当前区域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>删除当前区域</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>删除所有区域</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>XML file could not be exported.</source>
        <translation>无法导出XML文件。</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XML文件导入成功。</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>继续之前请确认导入的数据。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>找不到该文件。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>已删除区域注释中不支持的字符。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>不支持的扫描跳过次数已恢复为默认值。</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>不支持的响应时间已改为最接近的值。</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>不支持该XML文件格式。</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>请检查文件内容。</translation>
    </message>
    <message>
        <source>Active area count is invalid.</source>
        <translation>有效区域数无效。</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>区域配置无效。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>最大：%1</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X：%1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y：%1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径：%1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度：%1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>扫描步：%1</translation>
    </message>
    <message>
        <source>%1 could not be imported:</source>
        <translation>文件 %1 无法导入：</translation>
    </message>
    <message>
        <source>%1 was imported with changes:</source>
        <translation>文件 %1 已导入，并做了以下更改：</translation>
    </message>
</context>
<context>
    <name>AreaPicker</name>
    <message>
        <source>--Select area--</source>
        <translation>--选择区域--</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>无区域</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>激光关闭</translation>
    </message>
</context>
<context>
    <name>AreaReportContent</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The ON and OFF delays of a region in one table cell; Chinese starts a new line after its full-width comma, as the cell has no room for both.</extracomment>
        <translation>%1，
%2</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Not used muting</source>
        <translation>未使用屏蔽</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>No Use</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>区域注释</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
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
        <translation>OFF响应时间</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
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
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>基准区域</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Usage
 state</source>
        <translation>使用
 状态</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>delay</comment>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>delay</comment>
        <translation>断开延迟</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XML文件</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>保存XML文件</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>打开XML文件</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>区域顺序设置（启用）</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>选择所有组合</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>源区域 %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>区域有错误</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>区域有效</translation>
    </message>
    <message>
        <source>R E F</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>R
E
F</source>
        <translation>基
准</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Teaching Control</source>
        <translation>示教控制</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移：</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>显示所有点</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>示教将应用于整个视场</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>XY坐标</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>极坐标</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>区域段设置</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>区域注释：</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>长度限制：64个字符</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>扫描跳过次数：</translation>
    </message>
    <message>
        <source>(0 - 3)</source>
        <translation>（0 - 3）</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>区域段</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>详细功能</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>从传感器读取</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>发送到传感器</translation>
    </message>
    <message>
        <source>Load from FoE file</source>
        <translation>从 FoE 文件加载</translation>
    </message>
    <message>
        <source>Save to FoE file</source>
        <translation>保存到 FoE 文件</translation>
    </message>
</context>
<context>
    <name>BitInfoModel</name>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Subindex</source>
        <translation>子索引</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>X：</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>张角</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>起始：</translation>
    </message>
    <message>
        <source>[°]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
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
    <name>ConfirmWidget</name>
    <message>
        <source>Save project report</source>
        <translation>保存项目报告</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>报告文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>窗口部件</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>输出 PDF</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>报告文件</translation>
    </message>
    <message>
        <source>Report file %1 was saved.</source>
        <translation>报告文件 %1 已保存。</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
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
        <translation>传感器处于配置模式。</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>如果断开传感器，将以先前的配置继续正常运行。</translation>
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
        <translation>请重启传感器。</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>与传感器通信失败。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor model and its firmware version.</source>
        <translation>不支持所连接的传感器。
请检查传感器型号及其固件版本。</translation>
    </message>
    <message>
        <source>The sensor is unplugged from the computer.
The application is closing the connection.</source>
        <translation>传感器已从计算机上拔下。
应用程序正在关闭连接。</translation>
    </message>
    <message>
        <source>The configuration from before the read was kept.</source>
        <translation>已保留读取前的配置。</translation>
    </message>
    <message>
        <source>To return to it, connect again, choose Configuration and answer No when asked whether to read settings from sensor.</source>
        <translation>如需回到该配置，请重新连接，选择“配置”，并在询问是否从传感器读取配置时回答“否”。</translation>
    </message>
    <message>
        <source>The sensor did not answer the login to its setting mode: it may or may not be in setting mode.</source>
        <translation>传感器未应答登录配置模式的请求：传感器可能处于配置模式，也可能不处于配置模式。</translation>
    </message>
    <message>
        <source>Restart the sensor: it then returns to normal operation with its previous settings.</source>
        <translation>请重启传感器：重启后，传感器将以先前的配置恢复正常运行。</translation>
    </message>
    <message>
        <source>The sensor returned to normal operation.</source>
        <translation>传感器已恢复正常运行。</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>正在连接传感器…</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>无检测日志</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>扫描步</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>X : %1[mm]</source>
        <translation>X：%1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y：%1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径：%1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度：%1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>扫描步：%1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Lockout</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Clean!</source>
        <translation>清洁窗口！</translation>
    </message>
</context>
<context>
    <name>DisconnectionMachine</name>
    <message>
        <source>Returning the sensor to normal operation...</source>
        <translation>正在使传感器恢复正常运行…</translation>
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
        <translation>…</translation>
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
    <name>EncoderInputSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>编码器输入设置（启用）</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>误差容限</translation>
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
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>编码器1脉冲</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>编码器2脉冲</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [计数/cm]</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告：请选择使所需安全距离不超过5m的速度。</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>警告：编码器脉冲必须与主设置的值相同。</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>方案数</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>方案选择</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 个方案</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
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
        <translation>方案 %1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>StackedWidget</source>
        <translation>堆叠部件</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>静态输入设置</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10至9 [cm/秒] 范围内的值无效。</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>起始速度 [cm/秒]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>结束速度 [cm/秒]</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>编码器2</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告：速度监视已禁用。
 将无法检测编码器之间的速度差异。</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告：独立检查已启用。
 将无法检测编码器之间的速度差异。</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>编码器1</translation>
    </message>
    <message>
        <source>Encoder1,2</source>
        <translation>编码器1,2</translation>
    </message>
    <message>
        <source>Velocity divided count</source>
        <translation>速度分割数</translation>
    </message>
    <message>
        <source>The clipboard has records exceeding the list capability</source>
        <translation>剪贴板中的记录超出了列表容量</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>起始速度 [cm/秒]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>结束速度 [cm/秒]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Area %1%2</source>
        <translation>区域 %1%2</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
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
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>请指定文件夹</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始记录</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>保护输出关闭前后的
 日志记录时长</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>经过时间</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>正在记录日志。</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The event recorder was stopped.</source>
        <translation>事件记录器已停止。</translation>
    </message>
    <message>
        <source>Select a folder for the event files</source>
        <translation>选择事件文件的保存文件夹</translation>
    </message>
</context>
<context>
    <name>FileErrorResponse</name>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>写入文件时出错。</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>读取文件时出错。</translation>
    </message>
    <message>
        <source>CRC error occurred.</source>
        <translation>发生CRC错误。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>找不到该文件。</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>无法访问文件。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>The exceptional error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>请输入产品序列号和8位密码。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>发送成功。</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>无法保存 FoE 设置。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE 设置</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>设备数：</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>目标设备：</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>请输入7位序列号和8位密码。</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>不包括IP地址设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The clipboard has records exceeding the list capability</source>
        <translation>剪贴板中的记录超出了列表容量</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>%1 and %2 already exist.</source>
        <translation>%1 和 %2 已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>是否要替换？</translation>
    </message>
    <message>
        <source>Do you want to replace them?</source>
        <translation>是否要替换这些文件？</translation>
    </message>
    <message>
        <source>The FoE settings were not saved; the files in %1 are unchanged.</source>
        <translation>未保存 FoE 设置；文件夹中的文件未更改（文件夹：%1）。</translation>
    </message>
    <message>
        <source>The FoE settings were not saved.</source>
        <translation>未保存 FoE 设置。</translation>
    </message>
</context>
<context>
    <name>FoeFilePair</name>
    <message>
        <source>The last save of the FoE files in %1 was cut off.</source>
        <translation>FoE 文件的上次保存被中断（文件夹：%1）。</translation>
    </message>
    <message>
        <source>Both files were restored to what they were before that save.</source>
        <translation>两个文件均已恢复为那次保存之前的状态。</translation>
    </message>
    <message>
        <source>It had not changed the FoE files yet.</source>
        <translation>那次保存尚未更改 FoE 文件。</translation>
    </message>
    <message>
        <source>%1 was restored to what it was before that save.</source>
        <translation>%1 已恢复为那次保存之前的状态。</translation>
    </message>
    <message>
        <source>%1 had been written by that save and was removed.</source>
        <translation>%1 是那次保存写入的，已删除。</translation>
    </message>
    <message>
        <source>The file that was %1 before that save is now %2.</source>
        <translation>那次保存之前的 %1 现在位于 %2。</translation>
    </message>
    <message>
        <source>%1 was not written by that save and was kept as it is.</source>
        <translation>%1 不是那次保存写入的，已按原样保留。</translation>
    </message>
    <message>
        <source>%1 was kept as it is; which save wrote it cannot be told.</source>
        <translation>%1 已按原样保留；无法判断它是哪次保存写入的。</translation>
    </message>
    <message>
        <source>%1 and %2 come from two different saves, so neither was loaded.</source>
        <translation>%1 和 %2 来自两次不同的保存，因此均未加载。</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>倒置安装设置</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基准监视</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
    <message>
        <source>On</source>
        <comment>delay</comment>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>delay</comment>
        <translation>断开延迟</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>按需发送</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>仅状态</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全步距离</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>[分钟]</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>count</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>基准监视设置</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>区域顺序设置</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>方案设置</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>误差容限</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>源区域 %1</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>倒置安装设置（启用）</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>倒置安装设置（禁用）</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>复位/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Start / restart</source>
        <translation>启动/重启</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Widget</source>
        <translation>窗口部件</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Select Setting</source>
        <translation>选择设置</translation>
    </message>
    <message>
        <source>Pin info</source>
        <translation>引脚信息</translation>
    </message>
    <message>
        <source>Bit info</source>
        <translation>位信息</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>传感器信息</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE 从站地址</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>配置ID（完整设置）</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>配置ID（不含IP设置和日期）</translation>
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
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE 从站地址</translation>
    </message>
    <message>
        <source>(%1 - %2)</source>
        <extracomment>The range of the FSoE slave address, in the language&apos;s brackets.</extracomment>
        <translation>（%1 - %2）</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>以太网信息</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>长度限制：64个字符</translation>
    </message>
    <message>
        <source>Size limit: 50 characters</source>
        <translation>长度限制：50个字符</translation>
    </message>
</context>
<context>
    <name>HelpDocuments</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>缺少所选语言的手册。</translation>
    </message>
    <message>
        <source>The application could not open the manual file %1.</source>
        <translation>应用程序无法打开手册文件 %1。</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>无法打开 XML 文件格式说明。</translation>
    </message>
    <message>
        <source>No file named %1 is in the folder %2.</source>
        <translation>文件夹中没有该名称的文件（文件名：%1，文件夹：%2）。</translation>
    </message>
    <message>
        <source>No program could open %1 in the folder %2.</source>
        <translation>找不到可以打开此文件的程序（文件：%1，文件夹：%2）。</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>IO控制</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>编码器速度</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>方案编号</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>错误编号</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>复位/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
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
        <translation>保护</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>区域已确认</translation>
    </message>
</context>
<context>
    <name>KzfProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoE 文件</translation>
    </message>
</context>
<context>
    <name>KzpProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>LabelText</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A name and its value; Chinese takes the full-width colon.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A label before the field it names.</extracomment>
        <translation>%1：</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a list, the first possibly a list itself.</extracomment>
        <translation>%1，%2</translation>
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
        <translation>X：</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>LinkFailure</name>
    <message>
        <source>the connection was refused.</source>
        <translation>连接被拒绝。</translation>
    </message>
    <message>
        <source>no answer came in time.</source>
        <translation>未在规定时间内收到应答。</translation>
    </message>
    <message>
        <source>no route leads to the address.</source>
        <translation>没有通往该地址的路由。</translation>
    </message>
    <message>
        <source>the address was not found.</source>
        <translation>找不到该地址。</translation>
    </message>
    <message>
        <source>the device does not exist.</source>
        <translation>该设备不存在。</translation>
    </message>
    <message>
        <source>the device is busy or may not be used.</source>
        <translation>该设备正忙或不允许使用。</translation>
    </message>
    <message>
        <source>the sensor at %1, port %2</source>
        <translation>传感器 %1（端口 %2）</translation>
    </message>
    <message>
        <source>the sensor on %1</source>
        <translation>传感器 %1</translation>
    </message>
    <message>
        <source>the attempt was cancelled.</source>
        <translation>连接尝试已取消。</translation>
    </message>
    <message>
        <source>the link could not be opened.</source>
        <translation>无法打开连接。</translation>
    </message>
    <message>
        <source>the link could not be opened (%1).</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>无法打开连接（%1）。</translation>
    </message>
    <message>
        <source>The application could not connect to %1: %2</source>
        <translation>应用程序无法连接到%1：%2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>与%1的连接已断开。</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>The connection to %1 was lost and could not be restored: %2</source>
        <translation>与%1的连接已断开，且无法恢复：%2</translation>
    </message>
    <message>
        <source>the sensor closed the connection.</source>
        <translation>传感器关闭了连接。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>与%1的连接已断开：%2</translation>
    </message>
    <message>
        <source>No answer came from %1.</source>
        <translation>%1没有应答。</translation>
    </message>
    <message>
        <source>the sensor stopped answering.</source>
        <translation>传感器停止了应答。</translation>
    </message>
    <message>
        <source>No usable answer came from %1.</source>
        <translation>%1没有返回有效的应答。</translation>
    </message>
    <message>
        <source>The application closed the connection to %1.</source>
        <translation>应用程序已关闭与%1的连接。</translation>
    </message>
    <message>
        <source>the device was removed (the cable pulled or the sensor switched off).</source>
        <translation>设备已被移除（电缆被拔出或传感器已断电）。</translation>
    </message>
</context>
<context>
    <name>LnxInformation</name>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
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
    <name>LogPlayerWidget</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一帧</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一帧</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>打开测量文件</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>正在从文件读取传感器配置…</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>无法打开测量文件。</translation>
    </message>
    <message>
        <source>The measurement file %1 holds no readable record.</source>
        <translation>测量文件 %1 中没有可读取的记录。</translation>
    </message>
    <message>
        <source>The records of the measurement file %1 hold %2 scan steps each, not the %3 its header states. They are replayed as recorded.</source>
        <translation>测量文件 %1 的每条记录包含 %2 个扫描步，而不是其文件头所述的 %3 个。将按记录的内容回放。</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 is cut short and was skipped.</source>
        <translation>测量文件 %2 的记录 %1 不完整（被截断），已跳过。</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 holds %3 scan steps where the other records of the file hold %4. It was skipped.</source>
        <translation>测量文件 %2 的记录 %1 包含 %3 个扫描步，而该文件的其他记录包含 %4 个。已跳过该记录。</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 is garbled and was skipped.</source>
        <translation>测量文件 %2 的记录 %1 内容已损坏，已跳过。</translation>
    </message>
    <message>
        <source>Damaged records skipped in this file: %1.</source>
        <translation>此文件中跳过的损坏记录数：%1。</translation>
    </message>
    <message>
        <source>Log File (%1)</source>
        <translation>测量文件 (%1)</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Please specify a file!</source>
        <translation>请指定文件</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>开始记录到测量文件</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>扫描上限：</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>经过时间：</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>扫描次数：</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>保存测量文件</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>测量文件 (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>正在将传感器配置保存到文件…</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 次扫描</translation>
    </message>
    <message>
        <source>A recording that did not end normally was kept as a partial file:
%1
It can be replayed up to its last whole record.</source>
        <translation>未正常结束的记录已保留为部分文件：
%1
可以回放到其最后一条完整记录。</translation>
    </message>
    <message>
        <source>Recording into %1 would overwrite %2. Choose another file name.</source>
        <translation>记录到 %1 将覆盖 %2。请选择其他文件名。</translation>
    </message>
    <message>
        <source>The connection to the sensor ended, so the recording was stopped.</source>
        <translation>与传感器的连接已断开，记录已停止。</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>记录已停止。</translation>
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
        <translation>打开…</translation>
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
        <translation>另存为…</translation>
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
        <translation>新建…</translation>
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
        <source>Initializing sensor settings...</source>
        <translation>正在初始化传感器配置…</translation>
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
        <source>Sensor is initialized.</source>
        <translation>传感器已初始化。</translation>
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
    <message>
        <source>A transmission is running.</source>
        <translation>正在发送。</translation>
    </message>
    <message>
        <source>The application can be closed when it has ended.</source>
        <translation>发送结束后才能关闭应用程序。</translation>
    </message>
    <message>
        <source>Try again when it has ended.</source>
        <translation>请在发送结束后重试。</translation>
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
        <translation>设备配置不完整！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>The application is transitioning to setting mode.</source>
        <translation>应用程序正在切换到配置模式。</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>是否从传感器读取配置？</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取配置…</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>应用程序正在切换到监视模式。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>回放日志需要断开与传感器的连接。</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>是否断开连接？</translation>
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
    <name>MonitorToolBox</name>
    <message>
        <source>ToolBox</source>
        <translation>工具箱</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>记录器</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>事件记录器</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Multi-Line Numeric Input</source>
        <translation>折线数值输入</translation>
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
        <translation>窗体</translation>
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
        <translation>1分钟</translation>
    </message>
    <message>
        <source>6 min</source>
        <translation>6分钟</translation>
    </message>
    <message>
        <source>12 min</source>
        <translation>12分钟</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE signal</source>
        <translation>MUTING/OVERRIDE 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>it does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>it is too large (over %1 MB).</source>
        <translation>文件过大（超过 %1 MB）。</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>it is not a project file of this application.</source>
        <translation>不是本应用程序的项目文件。</translation>
    </message>
    <message>
        <source>it is not a measurement file of this application.</source>
        <translation>不是本应用程序的测量文件。</translation>
    </message>
    <message>
        <source>it is neither a project file nor a measurement file of this application.</source>
        <translation>既不是本应用程序的项目文件，也不是测量文件。</translation>
    </message>
    <message>
        <source>it is damaged at byte %1.</source>
        <translation>在字节位置 %1 处已损坏。</translation>
    </message>
    <message>
        <source>it is cut short after byte %1.</source>
        <translation>在第 %1 字节之后被截断。</translation>
    </message>
    <message>
        <source>it is damaged: its content does not match its check sum.</source>
        <translation>文件已损坏：内容与校验和不符。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>文件 %1 无法打开，原因：%2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>it is cut short in its header, after byte %1.</source>
        <translation>在文件头中第 %1 字节之后被截断。</translation>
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
        <translation>正在初始化…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>剩余时间：正在计算…</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>剩余时间：约 </translation>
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
    <name>PDFGenerator</name>
    <message>
        <source>No file name given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>The report page did not finish loading.</source>
        <translation>报告页面未能完成加载。</translation>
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
        <source>Change Password</source>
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
    <name>PasswordRequests</name>
    <message>
        <source>The sensor did not answer the change of its password: it may or may not hold the new password.</source>
        <translation>传感器未应答更改密码的请求：传感器可能已使用新密码，也可能仍使用原密码。</translation>
    </message>
    <message>
        <source>Restart the sensor, then log in to its setting mode to check which password it takes.</source>
        <translation>请重启传感器，然后登录配置模式，确认传感器接受哪个密码。</translation>
    </message>
</context>
<context>
    <name>PdfFileWriter</name>
    <message>
        <source>The printer does not write PDF.</source>
        <translation>打印机无法输出 PDF。</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>无法写入PDF。</translation>
    </message>
    <message>
        <source>The PDF could not be moved to %1.</source>
        <translation>无法将PDF移动到%1。</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>报告文件</translation>
    </message>
</context>
<context>
    <name>PinAssignModel</name>
    <message>
        <source>Pin assignment</source>
        <translation>引脚分配</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
    <message>
        <source>No</source>
        <comment>pin number</comment>
        <translation>编号</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>绘图区域</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <source>X : --</source>
        <translation>X：--</translation>
    </message>
    <message>
        <source>Y : --</source>
        <translation>Y：--</translation>
    </message>
    <message>
        <source>Radius : --</source>
        <translation>半径：--</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>角度：--</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>扫描步：--</translation>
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
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>检测到错误</translation>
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
        <translation>正在将配置保存到文件…</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>正在从文件读取配置…</translation>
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
        <translation>测量文件</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>正在初始化传感器配置…</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>应用程序正在初始化配置。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>该文件不支持当前设置。</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>仍要保存吗？</translation>
    </message>
    <message>
        <source>Project file</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>激光关闭模式已禁用。</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>倒置安装设置已禁用。</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>基准监视功能的响应时间已改为1秒。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小检测宽度已改为70mm。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>最小检测宽度已改为150mm。</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>编码器输入功能的误差容限已改为45%。</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>不支持的编码器速度已恢复为默认值。</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>不支持输入E启用设置，8 方案设置已禁用。</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>以太网信息已恢复为默认值。</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>编码器输入功能已禁用。</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>辅助输出功能已禁用。</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>主/从通信错误的独立设置已禁用。</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>独立检查功能已禁用。</translation>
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
        <translation>[分钟]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>手动 / 自动</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>手动 / 手动</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>自动 / 自动</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主站</translation>
    </message>
    <message>
        <source>Slave %0</source>
        <translation>从站%0</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>已删除区域注释中不支持的字符。</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>倒置安装设置（启用）</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>倒置安装设置（禁用）</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection 1 + Warning 1, 2 and master slave function is disabled.</source>
        <translation>工作模式已改为保护 1 + 警告 1、2，主从功能已禁用。</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection 1 + Warning 1, 2 and encoder input function is disabled.</source>
        <translation>工作模式已改为保护 1 + 警告 1、2，编码器输入功能已禁用。</translation>
    </message>
    <message>
        <source>Protection 1 + Warning 1, 2</source>
        <translation>保护 1 + 警告 1、2</translation>
    </message>
    <message>
        <source>Protection 1, 2</source>
        <translation>保护 1、2</translation>
    </message>
</context>
<context>
    <name>ProtectionGroupsPage</name>
    <message>
        <source> (Enabled)</source>
        <translation>（启用）</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation>（禁用）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>安全激光扫描仪</translation>
    </message>
    <message>
        <source>Safety Sensor</source>
        <translation>安全传感器</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>设置报告</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Muting </source>
        <translation>屏蔽 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>基准区域</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新的错误显示在列表末尾。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>上电后的错误</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>上电前的错误</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>检测日志</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE 从站地址</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>配置ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>完整设置</translation>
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
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基准监视</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE %1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <source>ENC %1</source>
        <translation>ENC %1</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF响应时间</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>区域注释</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>按需发送</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>仅状态</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全步距离</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>区域顺序设置</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>源区域</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>源
区域 %0</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>不含IP设置和日期</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>传感器信息</translation>
    </message>
    <message>
        <source>On</source>
        <comment>delay</comment>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>delay</comment>
        <translation>断开延迟</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>复位/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Start / restart</source>
        <translation>启动/重启</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The scans recorded until then, %1 in all, were kept in %2.</source>
        <translation>此前记录的扫描（共 %1 次）已保存在 %2 中。</translation>
    </message>
    <message>
        <source>No scan was recorded, so no file was kept.</source>
        <translation>未记录任何扫描，因此未保存文件。</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 保持原样，未被更改。</translation>
    </message>
</context>
<context>
    <name>RecordingRoom</name>
    <message>
        <source>Recording into %1 was not started: it needs %2 of room on the disk, and %3 are free.</source>
        <translation>未开始记录：磁盘空间不足（需要：%2，可用：%3，文件：%1）。</translation>
    </message>
    <message>
        <source>The event recorder was not started: each event file in %1 needs %2 of room on the disk, and %3 are free.</source>
        <translation>未启动事件记录器：磁盘空间不足以保存一个事件文件（需要：%2，可用：%3，文件夹：%1）。</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Area %1</source>
        <translation>区域 %1</translation>
    </message>
    <message>
        <source>Protection %1</source>
        <translation>保护 %1</translation>
    </message>
    <message>
        <source>Warning %1</source>
        <translation>警告 %1</translation>
    </message>
    <message>
        <source>Muting %1</source>
        <translation>屏蔽 %1</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>基准区域</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Region Settings</source>
        <translation>区域段设置</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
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
        <translation>响应时间</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF响应时间</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>XY坐标</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>极坐标</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>扫描跳过次数 %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>响应时间设置 x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>设备的响应时间会随扫描跳过次数设置而变化。</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>请注意，选择OFF响应时间时，响应时间将变为工作区域的响应时间。</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>复制到系统剪贴板中的不支持字符将重置为0。</translation>
    </message>
</context>
<context>
    <name>ReportTableEncoderInputModel</name>
    <message>
        <source>Pattern</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>起始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>结束速度</translation>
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
        <translation>起始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>结束速度</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>项目报告</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>检测日志报告</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>输出 PDF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新的错误显示在列表末尾。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>上电后的错误</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>上电前的错误</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>传感器无法清除错误日志。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>无法读取传感器的错误日志。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>传感器无法清除检测日志。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>无法读取传感器的检测日志。</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>保存项目报告</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>报告文件 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>是否要替换？</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>报告文件</translation>
    </message>
    <message>
        <source>Report file %1 was saved.</source>
        <translation>报告文件 %1 已保存。</translation>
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
        <translation>误差容限</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[计数/cm]</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>编码器1脉冲</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>编码器2脉冲</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>Encoder1 From velocity</source>
        <translation>编码器1 起始速度</translation>
    </message>
    <message>
        <source>Encoder1 To velocity</source>
        <translation>编码器1 结束速度</translation>
    </message>
    <message>
        <source>Encoder1,2 From velocity</source>
        <translation>编码器1,2 起始速度</translation>
    </message>
    <message>
        <source>Encoder1,2 To velocity</source>
        <translation>编码器1,2 结束速度</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立检查</translation>
    </message>
    <message>
        <source>Encoder2 From velocity</source>
        <translation>编码器2 起始速度</translation>
    </message>
    <message>
        <source>Encoder2 To velocity</source>
        <translation>编码器2 结束速度</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>起始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>结束速度</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>基准区域</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>扫描步</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>无检测日志</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
</context>
<context>
    <name>SafetyProtocol</name>
    <message>
        <source>Reception failed count %1</source>
        <translation>接收失败次数 %1</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Unexpected reply %1</source>
        <translation>意外的应答 %1</translation>
    </message>
    <message>
        <source>Timeout failed count %1</source>
        <translation>超时次数 %1</translation>
    </message>
</context>
<context>
    <name>SafetySensor</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信错误。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>请检查与主控制器的连接线。</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>请检查复位输入信号。</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>请检查编码器设置。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>传感器配置不完整。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>请重新配置传感器。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>输入的区域超出范围。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>请检查有效区域数设置或区域输入信号。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>区域输入信号的正相与反相不一致。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>请检查区域输入信号。</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>在当前区域顺序设置下无法切换到该区域。</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>请检查区域顺序设置。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>编码器速度超过了支持的最大速度。</translation>
    </message>
    <message>
        <source>Check the encoder ratings.</source>
        <translation>请检查编码器额定值。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>编码器之间的差异超过了时间限制。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>请检查编码器及其设置。</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>未为当前编码器速度设置区域。</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>请为该速度配置区域。</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>所选静态输入被设为未使用。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>编码器速度超过了所定义的最大速度。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>电机不稳定。</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>请检查环境噪声水平和安装情况。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>激光错误。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>检测到干扰信号。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>请检查周围环境并排除干扰源。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>工作温度错误。</translation>
    </message>
    <message>
        <source>Check the operating temperature range.</source>
        <translation>请检查工作温度范围。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>电源电压和电流错误。</translation>
    </message>
    <message>
        <source>Check the power supply ratings.</source>
        <translation>请检查电源额定值。</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>传感器复位输入错误。</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>通信复位输入错误。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距离内有物体，或光学窗口有污染。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>请移除物体或清洁光学窗口。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干扰错误。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>请改变安装方向。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>复位输入的动作超过了限制。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>请检查控制器。</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>到基准物体的距离发生了变化。</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>请检查传感器是否移位以及基准物体是否缺失。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窗口受到污染。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>请清洁光学窗口。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窗口已拆下或受到污染。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>请更换或清洁窗口。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>更换后光学窗口的校准未完成。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>设备处于出厂默认状态。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>请配置设备。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>it is write-protected.</source>
        <translation>文件已写保护。</translation>
    </message>
    <message>
        <source>its folder does not exist.</source>
        <translation>所在文件夹不存在。</translation>
    </message>
    <message>
        <source>its folder cannot be written.</source>
        <translation>所在文件夹不可写入。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>the save was cancelled.</source>
        <translation>保存已取消。</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself.</source>
        <translation>这是一个指回自身的链接。</translation>
    </message>
    <message>
        <source>its name is too long.</source>
        <translation>文件名过长。</translation>
    </message>
    <message>
        <source>it cannot be written.</source>
        <translation>无法写入。</translation>
    </message>
    <message>
        <source>it cannot be written (%1).</source>
        <extracomment>%1 is the operating system&apos;s own description of the error.</extracomment>
        <translation>无法写入（%1）。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>文件 %1 无法保存，原因：%2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>%1 could not be saved because of %2: %3</source>
        <translation>文件 %1 无法保存，原因在于文件 %2：%3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>文件 %1 无法打开，原因：%2</translation>
    </message>
    <message>
        <source>%1 could not be opened because of %2: %3</source>
        <translation>文件 %1 无法打开，原因在于文件 %2：%3</translation>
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
        <translation>是否要替换？</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>区域 %0%1</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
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
        <translation>激光关闭模式（禁用）</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>倒置安装设置（禁用）</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>按需发送</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>仅状态（XR00）</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>状态 + 距离（AR02）</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>状态 + 距离 + 强度（AR04）</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>状态 + 全步距离（AR07）</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基准监视</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>激光关闭模式（启用）</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>倒置安装设置（启用）</translation>
    </message>
</context>
<context>
    <name>SensorDefaultMachine</name>
    <message>
        <source>The sensor did not answer the initialization: it may or may not have been initialized.</source>
        <translation>传感器未应答初始化请求：传感器可能已初始化，也可能未初始化。</translation>
    </message>
    <message>
        <source>Restart the sensor, then read the configuration from it to check what it holds.</source>
        <translation>请重启传感器，然后从传感器读取配置，确认其中保存的内容。</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>传感器初始化失败。</translation>
    </message>
    <message>
        <source>The sensor refused the initialization: its settings were not changed.</source>
        <translation>传感器拒绝了初始化：传感器的配置未被更改。</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>正在初始化为出厂默认状态…</translation>
    </message>
</context>
<context>
    <name>SensorEditionMachine</name>
    <message>
        <source>Entering setting mode...</source>
        <translation>正在进入配置模式…</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>密码修改成功。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取配置…</translation>
    </message>
    <message>
        <source>A transmission is running.</source>
        <translation>正在发送。</translation>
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
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>SensorMonitorMachine</name>
    <message>
        <source>Starting the monitoring...</source>
        <translation>正在启动监视…</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Laser off</source>
        <translation>激光关闭</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Function view</source>
        <translation>功能视图</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>检测表</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取配置…</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X：%1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y：%1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>半径：%1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度：%1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>扫描步：%1</translation>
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
    <message>
        <source>it names no product</source>
        <translation>未指定产品</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file cannot be read or deciphered (damaged or cut short)</source>
        <translation>文件无法读取或解密（已损坏或被截断）</translation>
    </message>
    <message>
        <source>its text is not a valid profile (a JSON object)</source>
        <translation>其内容不是有效的配置文件（JSON 对象）</translation>
    </message>
    <message>
        <source>These sensor profiles could not be loaded:
%1</source>
        <translation>无法加载以下传感器配置文件：
%1</translation>
    </message>
    <message>
        <source>No sensor profile was loaded: the application has no scanner model. It looked for profiles (*.set) in %1.</source>
        <translation>未加载任何传感器配置文件：应用程序没有传感器型号。已在 %1 中查找配置文件 (*.set)。</translation>
    </message>
    <message>
        <source>the file is too large (a profile holds at most 16 MB)</source>
        <translation>文件过大（配置文件最大为 16 MB）</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>正在启动发送过程…</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>正在发送并校验基准区域…</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>正在发送并校验保护区域…</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>正在发送并校验警告区域…</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>正在发送并校验屏蔽区域…</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>正在完成发送过程。</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>正在重启传感器，请稍候。</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>发送过程已启动。</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>基准区域设置发送完成。</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>保护区域设置发送完成。</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>警告区域设置发送完成。</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>屏蔽区域设置发送完成。</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>发送过程已完成。</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>传感器已重启。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>传感器重启已中止。</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>发送成功。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Transmitting and verifying functional settings...</source>
        <translation>正在发送并校验功能设置…</translation>
    </message>
    <message>
        <source>Functional settings transmission completed.</source>
        <translation>功能设置发送完成。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>SensorWaitHold</name>
    <message>
        <source>Identifying the sensor...</source>
        <translation>正在识别传感器…</translation>
    </message>
    <message>
        <source>Logging in to the sensor&apos;s setting mode...</source>
        <translation>正在登录传感器的配置模式…</translation>
    </message>
    <message>
        <source>Changing the sensor&apos;s password...</source>
        <translation>正在更改传感器的密码…</translation>
    </message>
    <message>
        <source>Reading the logs from sensor...</source>
        <translation>正在从传感器读取日志…</translation>
    </message>
    <message>
        <source>Clearing the log in the sensor...</source>
        <translation>正在清除传感器中的日志…</translation>
    </message>
    <message>
        <source>Returning the sensor to normal operation...</source>
        <translation>正在使传感器恢复正常运行…</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor was identified.</source>
        <translation>传感器识别完成之前，连接已关闭。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the login to its setting mode.</source>
        <translation>传感器应答登录配置模式的请求之前，连接已关闭。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the change of its password.</source>
        <translation>传感器应答更改密码的请求之前，连接已关闭。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor sent its logs.</source>
        <translation>传感器发送日志之前，连接已关闭。</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the clearing of its log.</source>
        <translation>传感器应答清除日志的请求之前，连接已关闭。</translation>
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
    <name>SettingAlterations</name>
    <message>
        <source>The settings read cannot be shown as they are. The editor changed them:</source>
        <translation>读取的配置无法按原样显示。编辑器已作如下更改：</translation>
    </message>
    <message>
        <source>%1: the value %2 is not in the list; it was changed to %3.</source>
        <translation>%1：值 %2 不在列表中，已更改为 %3。</translation>
    </message>
    <message>
        <source>%1 was switched on.</source>
        <translation>%1已打开。</translation>
    </message>
    <message>
        <source>%1 was switched off.</source>
        <translation>%1已关闭。</translation>
    </message>
    <message>
        <source>restart mode</source>
        <translation>启动/重启</translation>
    </message>
    <message>
        <source>interlock delay</source>
        <translation>联锁延迟</translation>
    </message>
    <message>
        <source>muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>muting input time difference</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <source>maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <source>maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <source>Protection %1: interlock and muting cannot both be on; interlock was switched off.</source>
        <translation>保护 %1：联锁和屏蔽不能同时打开，联锁已关闭。</translation>
    </message>
    <message>
        <source>Protection %1: interlock cannot be on while muting is on; interlock was switched off.</source>
        <translation>保护 %1：屏蔽打开时联锁不能打开，联锁已关闭。</translation>
    </message>
    <message>
        <source>Protection %1: interlock was switched on.</source>
        <translation>保护 %1：联锁已打开。</translation>
    </message>
    <message>
        <source>Protection %1: interlock was switched off.</source>
        <translation>保护 %1：联锁已关闭。</translation>
    </message>
    <message>
        <source>Protection %1: %2</source>
        <translation>保护 %1：%2</translation>
    </message>
    <message>
        <source>Protection %1: muting cannot be on while the encoder input is on; muting was switched off.</source>
        <translation>保护 %1：编码器输入打开时屏蔽不能打开，屏蔽已关闭。</translation>
    </message>
    <message>
        <source>Protection %1: muting was switched on.</source>
        <translation>保护 %1：屏蔽已打开。</translation>
    </message>
    <message>
        <source>Protection %1: muting was switched off.</source>
        <translation>保护 %1：屏蔽已关闭。</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>基准监视</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>倒置安装设置</translation>
    </message>
    <message>
        <source>UDP communication mode</source>
        <translation>UDP 通信模式</translation>
    </message>
    <message>
        <source>UDP data type</source>
        <translation>UDP 数据类型</translation>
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
    <name>SettingsCollectionMachine</name>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取配置…</translation>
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
        <translation>应用程序正在从传感器读取配置。</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>应用程序正在从文件加载配置。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取配置…</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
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
        <translation>X：</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>尺寸</translation>
    </message>
</context>
<context>
    <name>StaticPatternReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立检查</translation>
    </message>
    <message>
        <source>Encoder2 From velocity</source>
        <translation>编码器2 起始速度</translation>
    </message>
    <message>
        <source>Encoder2 To velocity</source>
        <translation>编码器2 结束速度</translation>
    </message>
    <message>
        <source>Encoder1 From velocity</source>
        <translation>编码器1 起始速度</translation>
    </message>
    <message>
        <source>Encoder1,2 From velocity</source>
        <translation>编码器1,2 起始速度</translation>
    </message>
    <message>
        <source>Encoder1 To velocity</source>
        <translation>编码器1 结束速度</translation>
    </message>
    <message>
        <source>Encoder1,2 To velocity</source>
        <translation>编码器1,2 结束速度</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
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
        <translation>设备配置不完整！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
</context>
<context>
    <name>StepValidation</name>
    <message>
        <source>Please check the configuration.</source>
        <translation>请检查配置。</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>编码器输入设置不完整。</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP设置无效。</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，请正确配置UDP设置。</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>各字段不能为“0.0.0.0”。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP地址和默认网关不能相同。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP地址和默认网关应位于同一局域网内。</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>区域配置不完整。</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，请正确配置所有区域。</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>请正确配置所有有效的保护区域。</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>基准区域至少应有1个0.75°的区段，或2个各0.25°的区段。</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>保护区域的区段应至少为1.75°。</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>警告区域的区段应至少为1.75°，或者不设置。</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>区域顺序设置不完整。</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>区域顺序的每一行必须至少勾选一项。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>请选择-10至9 [cm/秒] 范围之外的速度值。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>请选择-9至9 [cm/秒] 范围之外的速度值。</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>请分配区域，使每个区域最多只使用一次。</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>编码器输入必须至少配置一个编码器输入方案。</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>提示：</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>模板文件</translation>
    </message>
</context>
<context>
    <name>TransmissionHandOver</name>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>开始通信时发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>功能设置发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>基准区域设置发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>保护区域设置发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>警告区域设置发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>屏蔽区域设置发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>结束通信时发送失败。</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>发送失败。</translation>
    </message>
    <message>
        <source>The sensor did not answer the confirmation of the transmission: it may or may not have stored the configuration.</source>
        <translation>传感器未应答发送完成的确认请求：传感器可能已保存配置，也可能未保存。</translation>
    </message>
    <message>
        <source>Restart the sensor, then read the configuration back from it to check what it holds.</source>
        <translation>请重启传感器，然后从传感器读取配置，确认其中保存的内容。</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>将开始发送。</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>将开始保存。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>并非所有区域都已完成确认。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>请重启传感器。</translation>
    </message>
</context>
<context>
    <name>TransmitWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>UnkeptContent</name>
    <message>
        <source>and %1 more</source>
        <translation>另外 %1 项</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this application (%2).</source>
        <translation>%1 是由本应用程序的较新版本（%2）写入的。</translation>
    </message>
    <message>
        <source>This version knows everything it holds.</source>
        <translation>本版本能够识别其全部内容。</translation>
    </message>
    <message>
        <source>This version does not know the following and will not keep it when the project is saved:</source>
        <translation>本版本无法识别以下内容，保存项目时不会保留：</translation>
    </message>
    <message>
        <source>%1 holds settings this version does not know. It will not keep them when the project is saved:</source>
        <translation>%1 包含本版本无法识别的设置。保存项目时不会保留这些设置：</translation>
    </message>
    <message>
        <source>Saving the project leaves out what this version does not know of %1:</source>
        <translation>保存项目将丢失 %1 中本版本无法识别的以下内容：</translation>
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
    <message>
        <source>No</source>
        <comment>pin number</comment>
        <translation>编号</translation>
    </message>
</context>
<context>
    <name>XmlImportReport</name>
    <message>
        <source>Reference area</source>
        <translation>基准区域</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>%1, %2: no %3; not imported.</source>
        <translation>%1，%2：没有 %3；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: %3 is not a number; not imported.</source>
        <translation>%1，%2：%3 不是数字；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: %3 is missing; not imported.</source>
        <translation>%1，%2：缺少编号在前的%3；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: given more than once; not imported.</source>
        <translation>%1，%2：重复给出；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: the area has no such region; not imported.</source>
        <translation>%1，%2：该区域没有此区域段；未导入。</translation>
    </message>
    <message>
        <source>%1: region type &quot;%2&quot; is not one this area takes; not imported.</source>
        <translation>%1：区域段类型“%2”不适用于此区域；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: %3 %4 is outside %5 to %6; set to %7.</source>
        <translation>%1，%2：%3 %4 超出 %5 至 %6 的范围；已设为 %7。</translation>
    </message>
    <message>
        <source>%1, %2: has 1 point where %3 are expected; not imported.</source>
        <translation>%1，%2：点数为 1，应为 %3；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: has %3 points where %4 are expected; not imported.</source>
        <translation>%1，%2：点数为 %3，应为 %4；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: point %3 has no value; not imported.</source>
        <translation>%1，%2：点 %3 没有值；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: point %3 is &quot;%4&quot;, not a whole number; not imported.</source>
        <translation>%1，%2：点 %3 的值“%4”不是整数；未导入。</translation>
    </message>
    <message>
        <source>%1, %2: point %3 is %4, outside 0 to %5 mm; not imported.</source>
        <translation>%1，%2：点 %3 的值 %4 超出 0 至 %5 mm 的范围；未导入。</translation>
    </message>
    <message>
        <source>ON delay</source>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>OFF delay</source>
        <translation>断开延迟</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>%1, %2: %3 code %4 is not offered; set to %5 ms (code %6).</source>
        <translation>%1，%2：%3的代码 %4 不是可选值；已设为 %5 ms（代码 %6）。</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>Active area count is invalid.</source>
        <translation>有效区域数无效。</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>区域配置无效。</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>不支持该XML文件格式。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>不支持的响应时间已改为最接近的值。</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>已删除区域注释中不支持的字符。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>不支持的扫描跳过次数已恢复为默认值。</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XML文件</translation>
    </message>
</context>
</TS>
