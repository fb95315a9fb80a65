<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation>About this application</translation>
    </message>
    <message>
        <source>by</source>
        <translation>by</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation> (Rev </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Unchecked</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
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
        <translation>Radius</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>[°]</source>
        <translation>[°]</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>The application is quitting.</source>
        <translation>The application is quitting.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>The connected sensor is not supported.
Please check the sensor sepcification.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>The connected sensor is not supported.</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>This application is not compatible with the connected sensor version.</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>Update the application to the latest version.</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>Sensor is in setting mode.</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>Normal operation will continue with the previous settings if the sensor is disconnected.</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>The application could not connect to the sensor.</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>The sensor is unpluged from the computer.
The application is closing the connection.</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>Communication with sensor failed.</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Connecting to sensor...</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>Multi-Line</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>Multi-Line numeric input</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>Ethernet Connection</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Connect to device</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>Disconnect from device</translation>
    </message>
</context>
<context>
    <name>HelpDocuments</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>Manual for the selected language is missing.</translation>
    </message>
    <message>
        <source>The application could not open the manual file in %1.</source>
        <translation>The application could not open the manual file in %1.</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>XML file format could not be opened.</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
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
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>LogMessageModel</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>LogMessageWidget</name>
    <message>
        <source>Save Log as</source>
        <translation>Save Log as</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Log is saved successfully.</source>
        <translation>Log is saved successfully.</translation>
    </message>
    <message>
        <source>Output file could not be created.</source>
        <translation>Output file could not be created.</translation>
    </message>
    <message>
        <source>Log Console</source>
        <translation>Log Console</translation>
    </message>
    <message>
        <source>Log Message</source>
        <translation>Log Message</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>&amp;Connections</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>toolBar_2</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>About Application</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I</source>
        <translation>Ctrl+Alt+I</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>Wire Connection</translation>
    </message>
    <message>
        <source>Delete single zone</source>
        <translation>Delete single zone</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Delete single area</source>
        <translation>Delete single area</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Delete all areas</source>
        <translation>Delete all areas</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+D</source>
        <translation>Ctrl+Alt+Shift+D</translation>
    </message>
    <message>
        <source>Copy single zone</source>
        <translation>Copy single zone</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy single area</source>
        <translation>Copy single area</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Cut single zone</source>
        <translation>Cut single zone</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Cut single area</source>
        <translation>Cut single area</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste single zone</source>
        <translation>Paste single zone</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Paste single area</source>
        <translation>Paste single area</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XML file format</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>The application is quitting.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>Initializing sensor settings...</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>Sensor will be initialized.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>Initializing in factory default state...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>Sensor is initialized.</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>Sensor initialization process failed.</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>Device configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>Please reconfigure the device.</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>Reading the reference areas.</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>Reading the protection areas.</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>Reading the warning areas.</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>Reading the muting areas.</translation>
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
        <translation>Device configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>Please reconfigure the device.</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>The application is transitioning to edition mode.</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>Do you want to read settings from sensor?</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>The application is transitioning to monitor mode.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>Log replay requires disconnecting from sensor.</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>Do you want to disconnect?</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>Muti-Line Numeric Input</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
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
        <translation>Running</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>Time remaining: Calculating...</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>Time remaining: About </translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 hour </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 min </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 sec</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>Password not correct !</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>Enter 8 digit password.</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>Retype</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>Enter 8 digit password to log-in.</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>Password not correct!</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>Key-in the new password, and retype the password to confirm.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>Password is empty.</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>Password needs 8 characters.</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>Password and confirmation do not match.</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>Plot Area</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>Protection3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>Protection4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>Protection5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>Mouse position</translation>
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
        <translation>Radius : --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>Angle : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>Step : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>Canvas rotation</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>Canvas flip</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom fit</source>
        <translation>Zoom fit</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>Save canvas image</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>Image File (*.png)</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>The image could not be saved.</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Save project file</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>Saving the settings to file...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>Project could not be saved</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>Retrieving the settings from file...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>Project could not be opened.</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>The application is opening file.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Open project file</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>Open project file or measurement file</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>Initializing sensor settings...</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>The application is initializing settings.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>FoE settings could not be opened.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
</context>
<context>
    <name>SaveFileName</name>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>Sensor status</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD card status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>Disconnection state</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>Connected state</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>Min Ver</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- press rescan --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>Serial Connection</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>Disconnect device</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>Invalid setting block found.</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>Invalid setting block name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</translation>
    </message>
</context>
<context>
    <name>SettingsReadProcedure</name>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>The application is reading settings from sensor.</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>The application is loading settings from file.</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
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
        <translation>Dimention</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>StatusBarIndicators</name>
    <message>
        <source>Sensor connected</source>
        <translation>Sensor connected</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>Sensor disconnected</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>Device configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>Please reconfigure the device.</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>Open project file 
or measurement file</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>Wire connection</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Show single page</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Show facing pages</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Show overview of all pages</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>Save wire connection diagram</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <source>The wiring sheet could not be saved.</source>
        <translation>The wiring sheet could not be saved.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
