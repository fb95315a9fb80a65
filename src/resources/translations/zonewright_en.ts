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
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 by %2</translation>
    </message>
    <message>
        <source>Rev %1</source>
        <translation>Rev %1</translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>Area is changed</translation>
    </message>
</context>
<context>
    <name>AbstractPatternReportWidget</name>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Redo changes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>Copy the current Area</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>Cut the current Area</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>Paste into the current Area</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>Delete the current Area</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>Delete All Areas</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>XML file could not be exported.</source>
        <translation>XML file could not be exported.</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XML file is imported successfully.</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>Please verify imported data before proceeding.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Unsupported characters from the area comment is removed.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Unsupported scan skip count is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Unsupported response time is reset to the nearest value.</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XML file format is not supported.</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>Please check the content of the file.</translation>
    </message>
    <message>
        <source>Active area count is invalid.</source>
        <translation>Active area count is invalid.</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>Area configuration is invalid.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
    <message>
        <source>%1 could not be imported:</source>
        <translation>%1 could not be imported:</translation>
    </message>
    <message>
        <source>%1 was imported with changes:</source>
        <translation>%1 was imported with changes:</translation>
    </message>
</context>
<context>
    <name>AreaPicker</name>
    <message>
        <source>--Select area--</source>
        <translation>--Select area--</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>No Area</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaReportContent</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The ON and OFF delays of a region in one table cell; Chinese starts a new line after its full-width comma, as the cell has no room for both.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Not used muting</source>
        <translation>Not used muting</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>No Use</source>
        <translation>No Use</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>response time</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>%1 [mm]</source>
        <translation>%1 [mm]</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>In Use</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Usage
 state</source>
        <translation>Usage
 state</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>delay</comment>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>delay</comment>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>Save XML file</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>Open XML file</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>Area sequence settings (Enabled)</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>Select all combinations</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>From area %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>Area is valid</translation>
    </message>
    <message>
        <source>R E F</source>
        <translation>R E F</translation>
    </message>
    <message>
        <source>R
E
F</source>
        <translation>R
E
F</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Teaching Control</source>
        <translation>Teaching Control</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Show all points</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>Teaching is applied to the full field view</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>Regions Settings</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>Area comment:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>Size limit: 64 characters</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>Scan skip count:</translation>
    </message>
    <message>
        <source>(0 - 3)</source>
        <translation>(0 - 3)</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>Detailed Function</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>Read from sensor</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>Transmit to sensor</translation>
    </message>
    <message>
        <source>Load from FoE file</source>
        <translation>Load from FoE file</translation>
    </message>
    <message>
        <source>Save to FoE file</source>
        <translation>Save to FoE file</translation>
    </message>
</context>
<context>
    <name>BitInfoModel</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Subindex</source>
        <translation>Subindex</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
    <name>ConfirmWidget</name>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Report File (*.pdf)</translation>
    </message>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Report file</translation>
    </message>
    <message>
        <source>Report file %1 was saved.</source>
        <translation>Report file %1 was saved.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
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
        <source>Communication with sensor failed.</source>
        <translation>Communication with sensor failed.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor model and its firmware version.</source>
        <translation>The connected sensor is not supported.
Please check the sensor model and its firmware version.</translation>
    </message>
    <message>
        <source>The sensor is unplugged from the computer.
The application is closing the connection.</source>
        <translation>The sensor is unplugged from the computer.
The application is closing the connection.</translation>
    </message>
    <message>
        <source>The configuration from before the read was kept.</source>
        <translation>The configuration from before the read was kept.</translation>
    </message>
    <message>
        <source>To return to it, connect again, choose Configuration and answer No when asked whether to read settings from sensor.</source>
        <translation>To return to it, connect again, choose Configuration and answer No when asked whether to read settings from sensor.</translation>
    </message>
    <message>
        <source>The sensor did not answer the login to its setting mode: it may or may not be in setting mode.</source>
        <translation>The sensor did not answer the login to its setting mode: it may or may not be in setting mode.</translation>
    </message>
    <message>
        <source>Restart the sensor: it then returns to normal operation with its previous settings.</source>
        <translation>Restart the sensor: it then returns to normal operation with its previous settings.</translation>
    </message>
    <message>
        <source>The sensor returned to normal operation.</source>
        <translation>The sensor returned to normal operation.</translation>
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
    <name>ControlsTableModel</name>
    <message>
        <source>Pt</source>
        <translation>Pt</translation>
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
        <translation>Th [deg]</translation>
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
        <translation>Area</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Lockout</source>
        <translation>Lockout</translation>
    </message>
    <message>
        <source>Clean!</source>
        <translation>Clean!</translation>
    </message>
</context>
<context>
    <name>DisconnectionMachine</name>
    <message>
        <source>Returning the sensor to normal operation...</source>
        <translation>Returning the sensor to normal operation...</translation>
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
    <name>EncoderInputSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>Encoder input settings (Enabled)</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>Error tolerance</translation>
    </message>
    <message>
        <source>0 - 80 [%]</source>
        <translation>0 - 80 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>Encoder1 pulse</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>Encoder2 pulse</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [count/cm]</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warning: Select the velocity such that the required safety distance does not exceed 5m.</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>Warning: Encoder pulses must have the same value as master setting.</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 patterns</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>Min velocity</source>
        <translation>Min velocity</translation>
    </message>
    <message>
        <source>Max velocity</source>
        <translation>Max velocity</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Pattern %1</source>
        <translation>Pattern %1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>Encoder2</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>Encoder1</translation>
    </message>
    <message>
        <source>Encoder1,2</source>
        <translation>Encoder1,2</translation>
    </message>
    <message>
        <source>Velocity divided count</source>
        <translation>Velocity divided count</translation>
    </message>
    <message>
        <source>The clipboard has records exceeding the list capability</source>
        <translation>The clipboard has records exceeding the list capability</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Area %1%2</source>
        <translation>Area %1%2</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>System Error</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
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
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>Please specify a folder!</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>Log duration before and after
 the Protection output is off</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>Log recording.</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>The event recorder was stopped.</source>
        <translation>The event recorder was stopped.</translation>
    </message>
    <message>
        <source>Select a folder for the event files</source>
        <translation>Select a folder for the event files</translation>
    </message>
</context>
<context>
    <name>FileErrorResponse</name>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>An error occurred when writing to the file.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>An error occurred when reading from the file.</translation>
    </message>
    <message>
        <source>CRC error occurred.</source>
        <translation>CRC error occurred.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>The file could not be accessed.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>The exceptional error occurred.</source>
        <translation>The exceptional error occurred.</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>Enter product serial number and 8 digits password.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>FoE settings could not be saved.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE settings</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>Device count:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>Target devices:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>Enter 7 digits serial number and 8 digits password.</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>Exclude  IP address settings</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The clipboard has records exceeding the list capability</source>
        <translation>The clipboard has records exceeding the list capability</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>%1 and %2 already exist.</source>
        <translation>%1 and %2 already exist.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>Do you want to replace them?</source>
        <translation>Do you want to replace them?</translation>
    </message>
    <message>
        <source>The FoE settings were not saved; the files in %1 are unchanged.</source>
        <translation>The FoE settings were not saved; the files in %1 are unchanged.</translation>
    </message>
    <message>
        <source>The FoE settings were not saved.</source>
        <translation>The FoE settings were not saved.</translation>
    </message>
</context>
<context>
    <name>FoeFilePair</name>
    <message>
        <source>The last save of the FoE files in %1 was cut off.</source>
        <translation>The last save of the FoE files in %1 was cut off.</translation>
    </message>
    <message>
        <source>Both files were restored to what they were before that save.</source>
        <translation>Both files were restored to what they were before that save.</translation>
    </message>
    <message>
        <source>It had not changed the FoE files yet.</source>
        <translation>It had not changed the FoE files yet.</translation>
    </message>
    <message>
        <source>%1 was restored to what it was before that save.</source>
        <translation>%1 was restored to what it was before that save.</translation>
    </message>
    <message>
        <source>%1 had been written by that save and was removed.</source>
        <translation>%1 had been written by that save and was removed.</translation>
    </message>
    <message>
        <source>The file that was %1 before that save is now %2.</source>
        <translation>The file that was %1 before that save is now %2.</translation>
    </message>
    <message>
        <source>%1 was not written by that save and was kept as it is.</source>
        <translation>%1 was not written by that save and was kept as it is.</translation>
    </message>
    <message>
        <source>%1 was kept as it is; which save wrote it cannot be told.</source>
        <translation>%1 was kept as it is; which save wrote it cannot be told.</translation>
    </message>
    <message>
        <source>%1 and %2 come from two different saves, so neither was loaded.</source>
        <translation>%1 and %2 come from two different saves, so neither was loaded.</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>Auxiliary output 1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>Auxiliary output 2</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>On</source>
        <comment>delay</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>delay</comment>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Status only</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Full step distance</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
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
        <translation>[min]</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>Pattern settings</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>Auxiliary output 1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>Auxiliary output 2</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>Error tolerance</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>pulse</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>From area %1</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>Upside down configuration (Enabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>Upside down configuration (Disabled)</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <source>Start / restart</source>
        <translation>Start / restart</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Select Setting</source>
        <translation>Select Setting</translation>
    </message>
    <message>
        <source>Pin info</source>
        <translation>Pin info</translation>
    </message>
    <message>
        <source>Bit info</source>
        <translation>Bit info</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE slave address</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>Configuration ID (Complete settings)</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>Configuration ID (Without IP configuration and Date)</translation>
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
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE slave address</translation>
    </message>
    <message>
        <source>(%1 - %2)</source>
        <extracomment>The range of the FSoE slave address, in the language&apos;s brackets.</extracomment>
        <translation>(%1 - %2)</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>Size limit: 64 characters</translation>
    </message>
    <message>
        <source>Size limit: 50 characters</source>
        <translation>Size limit: 50 characters</translation>
    </message>
</context>
<context>
    <name>HelpDocuments</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>Manual for the selected language is missing.</translation>
    </message>
    <message>
        <source>The application could not open the manual file %1.</source>
        <translation>The application could not open the manual file %1.</translation>
    </message>
    <message>
        <source>XML file format could not be opened.</source>
        <translation>XML file format could not be opened.</translation>
    </message>
    <message>
        <source>No file named %1 is in the folder %2.</source>
        <translation>No file named %1 is in the folder %2.</translation>
    </message>
    <message>
        <source>No program could open %1 in the folder %2.</source>
        <translation>No program could open %1 in the folder %2.</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>IOControl</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>Encoder velocity</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>Pattern number</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Error detail</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Error details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 sec</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 sec</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 sec</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 sec</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>Area is confirmed</translation>
    </message>
</context>
<context>
    <name>KzfProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoE File</translation>
    </message>
</context>
<context>
    <name>KzpProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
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
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A text and a remark on it in brackets.</extracomment>
        <translation>%1 (%2)</translation>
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
    <name>LinkFailure</name>
    <message>
        <source>the connection was refused.</source>
        <translation>the connection was refused.</translation>
    </message>
    <message>
        <source>no answer came in time.</source>
        <translation>no answer came in time.</translation>
    </message>
    <message>
        <source>no route leads to the address.</source>
        <translation>no route leads to the address.</translation>
    </message>
    <message>
        <source>the address was not found.</source>
        <translation>the address was not found.</translation>
    </message>
    <message>
        <source>the device does not exist.</source>
        <translation>the device does not exist.</translation>
    </message>
    <message>
        <source>the device is busy or may not be used.</source>
        <translation>the device is busy or may not be used.</translation>
    </message>
    <message>
        <source>the sensor at %1, port %2</source>
        <translation>the sensor at %1, port %2</translation>
    </message>
    <message>
        <source>the sensor on %1</source>
        <translation>the sensor on %1</translation>
    </message>
    <message>
        <source>the attempt was cancelled.</source>
        <translation>the attempt was cancelled.</translation>
    </message>
    <message>
        <source>the link could not be opened.</source>
        <translation>the link could not be opened.</translation>
    </message>
    <message>
        <source>the link could not be opened (%1).</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>the link could not be opened (%1).</translation>
    </message>
    <message>
        <source>The application could not connect to %1: %2</source>
        <translation>The application could not connect to %1: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>The connection to %1 was lost.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnecting...</translation>
    </message>
    <message>
        <source>The connection to %1 was lost and could not be restored: %2</source>
        <translation>The connection to %1 was lost and could not be restored: %2</translation>
    </message>
    <message>
        <source>the sensor closed the connection.</source>
        <translation>the sensor closed the connection.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>The connection to %1 was lost: %2</translation>
    </message>
    <message>
        <source>No answer came from %1.</source>
        <translation>No answer came from %1.</translation>
    </message>
    <message>
        <source>the sensor stopped answering.</source>
        <translation>the sensor stopped answering.</translation>
    </message>
    <message>
        <source>No usable answer came from %1.</source>
        <translation>No usable answer came from %1.</translation>
    </message>
    <message>
        <source>The application closed the connection to %1.</source>
        <translation>The application closed the connection to %1.</translation>
    </message>
    <message>
        <source>the device was removed (the cable pulled or the sensor switched off).</source>
        <translation>the device was removed (the cable pulled or the sensor switched off).</translation>
    </message>
</context>
<context>
    <name>LnxInformation</name>
    <message>
        <source>Not set</source>
        <translation>Not set</translation>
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
    <name>LogPlayerWidget</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>Open measurement file</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>Retrieving the sensor settings from file...</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>Measurement file could not be opened.</translation>
    </message>
    <message>
        <source>The measurement file %1 holds no readable record.</source>
        <translation>The measurement file %1 holds no readable record.</translation>
    </message>
    <message>
        <source>The records of the measurement file %1 hold %2 scan steps each, not the %3 its header states. They are replayed as recorded.</source>
        <translation>The records of the measurement file %1 hold %2 scan steps each, not the %3 its header states. They are replayed as recorded.</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 is cut short and was skipped.</source>
        <translation>Record %1 of the measurement file %2 is cut short and was skipped.</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 holds %3 scan steps where the other records of the file hold %4. It was skipped.</source>
        <translation>Record %1 of the measurement file %2 holds %3 scan steps where the other records of the file hold %4. It was skipped.</translation>
    </message>
    <message>
        <source>Record %1 of the measurement file %2 is garbled and was skipped.</source>
        <translation>Record %1 of the measurement file %2 is garbled and was skipped.</translation>
    </message>
    <message>
        <source>Damaged records skipped in this file: %1.</source>
        <translation>Damaged records skipped in this file: %1.</translation>
    </message>
    <message>
        <source>Log File (%1)</source>
        <translation>Log File (%1)</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Please specify a file!</source>
        <translation>Please specify a file!</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>Start recording to Log file</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>Scan limit:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>Scan count:</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>Log File (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>Saving the Sensor settings to file...</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 scans</translation>
    </message>
    <message>
        <source>A recording that did not end normally was kept as a partial file:
%1
It can be replayed up to its last whole record.</source>
        <translation>A recording that did not end normally was kept as a partial file:
%1
It can be replayed up to its last whole record.</translation>
    </message>
    <message>
        <source>Recording into %1 would overwrite %2. Choose another file name.</source>
        <translation>Recording into %1 would overwrite %2. Choose another file name.</translation>
    </message>
    <message>
        <source>The connection to the sensor ended, so the recording was stopped.</source>
        <translation>The connection to the sensor ended, so the recording was stopped.</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>The recording was stopped.</translation>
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
        <source>Sensor is initialized.</source>
        <translation>Sensor is initialized.</translation>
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
    <message>
        <source>A transmission is running.</source>
        <translation>A transmission is running.</translation>
    </message>
    <message>
        <source>The application can be closed when it has ended.</source>
        <translation>The application can be closed when it has ended.</translation>
    </message>
    <message>
        <source>Try again when it has ended.</source>
        <translation>Try again when it has ended.</translation>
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
        <source>The application is transitioning to setting mode.</source>
        <translation>The application is transitioning to setting mode.</translation>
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
    <name>MonitorToolBox</name>
    <message>
        <source>ToolBox</source>
        <translation>ToolBox</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>Event Recorder</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Multi-Line Numeric Input</source>
        <translation>Multi-Line Numeric Input</translation>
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
        <translation>Form</translation>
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
        <translation>1 sec</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 sec</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 sec</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 sec</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>6 min</source>
        <translation>6 min</translation>
    </message>
    <message>
        <source>12 min</source>
        <translation>12 min</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE signal</source>
        <translation>MUTING/OVERRIDE signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>it does not exist.</source>
        <translation>it does not exist.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>it is a folder.</translation>
    </message>
    <message>
        <source>it is too large (over %1 MB).</source>
        <translation>it is too large (over %1 MB).</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>it is empty.</translation>
    </message>
    <message>
        <source>it is not a project file of this application.</source>
        <translation>it is not a project file of this application.</translation>
    </message>
    <message>
        <source>it is not a measurement file of this application.</source>
        <translation>it is not a measurement file of this application.</translation>
    </message>
    <message>
        <source>it is neither a project file nor a measurement file of this application.</source>
        <translation>it is neither a project file nor a measurement file of this application.</translation>
    </message>
    <message>
        <source>it is damaged at byte %1.</source>
        <translation>it is damaged at byte %1.</translation>
    </message>
    <message>
        <source>it is cut short after byte %1.</source>
        <translation>it is cut short after byte %1.</translation>
    </message>
    <message>
        <source>it is damaged: its content does not match its check sum.</source>
        <translation>it is damaged: its content does not match its check sum.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>it cannot be read.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>it is cut short in its header, after byte %1.</source>
        <translation>it is cut short in its header, after byte %1.</translation>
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
    <name>PDFGenerator</name>
    <message>
        <source>No file name given.</source>
        <translation>No file name given.</translation>
    </message>
    <message>
        <source>The report page did not finish loading.</source>
        <translation>The report page did not finish loading.</translation>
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
        <source>Change Password</source>
        <translation>Change Password</translation>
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
    <name>PasswordRequests</name>
    <message>
        <source>The sensor did not answer the change of its password: it may or may not hold the new password.</source>
        <translation>The sensor did not answer the change of its password: it may or may not hold the new password.</translation>
    </message>
    <message>
        <source>Restart the sensor, then log in to its setting mode to check which password it takes.</source>
        <translation>Restart the sensor, then log in to its setting mode to check which password it takes.</translation>
    </message>
</context>
<context>
    <name>PdfFileWriter</name>
    <message>
        <source>The printer does not write PDF.</source>
        <translation>The printer does not write PDF.</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>The PDF could not be written.</translation>
    </message>
    <message>
        <source>The PDF could not be moved to %1.</source>
        <translation>The PDF could not be moved to %1.</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>Report File</translation>
    </message>
</context>
<context>
    <name>PinAssignModel</name>
    <message>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>No</source>
        <comment>pin number</comment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>Plot Area</translation>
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
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Error detected</translation>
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
        <source>Retrieving the settings from file...</source>
        <translation>Retrieving the settings from file...</translation>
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
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Save anyway?</translation>
    </message>
    <message>
        <source>Project file</source>
        <translation>Project file</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>Laser off mode is disabled.</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>Upside down configuration is disabled.</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>Response time of reference monitor function is modified to 1sec.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>Minimum detection width is modified to 150mm.</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>Error tolerance of encoder input function is modified to 45%.</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>Unsupported encoder velocity is reset to default.</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>Input E enable setting is not supported, 8 patterns configuration is disabled.</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>Ethernet information is reset to default.</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>Encoder input function is disabled.</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>Auxiliary output function is disabled.</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>Independent setting for master/slave communication error is disabled.</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>Independent check function is disabled.</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>Manual / Auto</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>Manual / Manual</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>Auto / Auto</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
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
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave %0</source>
        <translation>Slave %0</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Unsupported characters from the area comment is removed.</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>Upside down configuration (Enabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>Upside down configuration (Disabled)</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection 1 + Warning 1, 2 and master slave function is disabled.</source>
        <translation>Operation mode is modified to Protection 1 + Warning 1, 2 and master slave function is disabled.</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection 1 + Warning 1, 2 and encoder input function is disabled.</source>
        <translation>Operation mode is modified to Protection 1 + Warning 1, 2 and encoder input function is disabled.</translation>
    </message>
    <message>
        <source>Protection 1 + Warning 1, 2</source>
        <translation>Protection 1 + Warning 1, 2</translation>
    </message>
    <message>
        <source>Protection 1, 2</source>
        <translation>Protection 1, 2</translation>
    </message>
</context>
<context>
    <name>ProtectionGroupsPage</name>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>Safety Laser Scanner</translation>
    </message>
    <message>
        <source>Safety Sensor</source>
        <translation>Safety Sensor</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>Settings Report</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Muting </source>
        <translation>Muting </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>Error logs</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>Detection logs</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE slave address</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>Configuration ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>Complete settings</translation>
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
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>Auxiliary output 1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>Auxiliary output 2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE %1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>ENC %1</source>
        <translation>ENC %1</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Status only</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Full step distance</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>From areas</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>From
Area %0</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>Without IP configuration and Date</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>On</source>
        <comment>delay</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>delay</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <source>Start / restart</source>
        <translation>Start / restart</translation>
    </message>
</context>
<context>
    <name>RecordingFailure</name>
    <message>
        <source>The scans recorded until then, %1 in all, were kept in %2.</source>
        <translation>The scans recorded until then, %1 in all, were kept in %2.</translation>
    </message>
    <message>
        <source>No scan was recorded, so no file was kept.</source>
        <translation>No scan was recorded, so no file was kept.</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 was left as it was.</translation>
    </message>
</context>
<context>
    <name>RecordingRoom</name>
    <message>
        <source>Recording into %1 was not started: it needs %2 of room on the disk, and %3 are free.</source>
        <translation>Recording into %1 was not started: it needs %2 of room on the disk, and %3 are free.</translation>
    </message>
    <message>
        <source>The event recorder was not started: each event file in %1 needs %2 of room on the disk, and %3 are free.</source>
        <translation>The event recorder was not started: each event file in %1 needs %2 of room on the disk, and %3 are free.</translation>
    </message>
</context>
<context>
    <name>RegionName</name>
    <message>
        <source>Area %1</source>
        <translation>Area %1</translation>
    </message>
    <message>
        <source>Protection %1</source>
        <translation>Protection %1</translation>
    </message>
    <message>
        <source>Warning %1</source>
        <translation>Warning %1</translation>
    </message>
    <message>
        <source>Muting %1</source>
        <translation>Muting %1</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Region Settings</source>
        <translation>Region Settings</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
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
        <translation>Response time</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>Unsupported characters copied in the system clipboard are reset to 0.</translation>
    </message>
</context>
<context>
    <name>ReportTableEncoderInputModel</name>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
</context>
<context>
    <name>ReportTableSpeedModel</name>
    <message>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>Project report</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>Error report</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>Detection log report</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>Sensor couldn&apos;t clear the error log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>Sensor couldn&apos;t read the error log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>Sensor couldn&apos;t clear the detection log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>Sensor couldn&apos;t read the detection log.</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Report File (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Report file</translation>
    </message>
    <message>
        <source>Report file %1 was saved.</source>
        <translation>Report file %1 was saved.</translation>
    </message>
</context>
<context>
    <name>SafetyCatProjectReport</name>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>Error tolerance</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[count/cm]</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>Encoder1 pulse</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>Encoder2 pulse</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Encoder1 From velocity</source>
        <translation>Encoder1 From velocity</translation>
    </message>
    <message>
        <source>Encoder1 To velocity</source>
        <translation>Encoder1 To velocity</translation>
    </message>
    <message>
        <source>Encoder1,2 From velocity</source>
        <translation>Encoder1,2 From velocity</translation>
    </message>
    <message>
        <source>Encoder1,2 To velocity</source>
        <translation>Encoder1,2 To velocity</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Independent check</translation>
    </message>
    <message>
        <source>Encoder2 From velocity</source>
        <translation>Encoder2 From velocity</translation>
    </message>
    <message>
        <source>Encoder2 To velocity</source>
        <translation>Encoder2 To velocity</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>SafetyProtocol</name>
    <message>
        <source>Reception failed count %1</source>
        <translation>Reception failed count %1</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Unexpected reply %1</source>
        <translation>Unexpected reply %1</translation>
    </message>
    <message>
        <source>Timeout failed count %1</source>
        <translation>Timeout failed count %1</translation>
    </message>
</context>
<context>
    <name>SafetySensor</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Communication error.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Check the connection line with the master controller.</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>Check the reset input signal.</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>Check the encoder settings.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Sensor configuration is incomplete.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Reconfigure the sensor.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Input area is out of range.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Check the active area count settings or the area input signals.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normal and inverted area input signals mismatch.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Check the area input signals.</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>Area is not accessible with the current area sequence settings.</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>Check the area sequence settings.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>Encoder velocity exceeds maximum supported velocity.</translation>
    </message>
    <message>
        <source>Check the encoder ratings.</source>
        <translation>Check the encoder ratings.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Encoders disparity exceeds the time limit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Check the encoder and the settings.</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>Area is not set for current encoder velocity.</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>Configure an area for this velocity.</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>Selected static input is marked as un-used.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>Encoder velocity exceeds the maximum defined velocity.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Motor is unstable.</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>Check the environment noise level and mounting.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laser error.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Interfering signals are detected.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Check the environment and remove the interference source.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Operating temperature error.</translation>
    </message>
    <message>
        <source>Check the operating temperature range.</source>
        <translation>Check the operating temperature range.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Voltage and current supply error.</translation>
    </message>
    <message>
        <source>Check the power supply ratings.</source>
        <translation>Check the power supply ratings.</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>Sensor reset input error.</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>Communication reset input error.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Object is in close range or contamination on the optical window is present.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Remove the object or clean the optical window.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Mutual interference error.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Change the mounting alignment.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Reset Input activation exceeds the limit.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Check the controller.</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>Distance to the reference object has changed.</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>Check for sensor&apos;s displacement and the absence of reference object.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Optical window is contaminated.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Clean the optical window.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Optical window is removed or contaminated.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Replace or clean the window.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Optical window calibration is incomplete after replacement.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Device is in factory default state.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Configure the device.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>it is write-protected.</source>
        <translation>it is write-protected.</translation>
    </message>
    <message>
        <source>its folder does not exist.</source>
        <translation>its folder does not exist.</translation>
    </message>
    <message>
        <source>its folder cannot be written.</source>
        <translation>its folder cannot be written.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>it is a folder.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>the disk is full.</translation>
    </message>
    <message>
        <source>the save was cancelled.</source>
        <translation>the save was cancelled.</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself.</source>
        <translation>it is a link that leads back to itself.</translation>
    </message>
    <message>
        <source>its name is too long.</source>
        <translation>its name is too long.</translation>
    </message>
    <message>
        <source>it cannot be written.</source>
        <translation>it cannot be written.</translation>
    </message>
    <message>
        <source>it cannot be written (%1).</source>
        <extracomment>%1 is the operating system&apos;s own description of the error.</extracomment>
        <translation>it cannot be written (%1).</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>%1 could not be saved because of %2: %3</source>
        <translation>%1 could not be saved because of %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened because of %2: %3</source>
        <translation>%1 could not be opened because of %2: %3</translation>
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
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>Area %0%1</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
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
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>Laser off mode (Disabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>Upside down configuration (Disabled)</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>Auxiliary output 1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>Auxiliary output 2</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>Status only (XR00)</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>Status + Distance (AR02)</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>Status + Distance + Intensity (AR04)</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>Status + Full step distance (AR07)</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>Laser off mode (Enabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>Upside down configuration (Enabled)</translation>
    </message>
</context>
<context>
    <name>SensorDefaultMachine</name>
    <message>
        <source>The sensor did not answer the initialization: it may or may not have been initialized.</source>
        <translation>The sensor did not answer the initialization: it may or may not have been initialized.</translation>
    </message>
    <message>
        <source>Restart the sensor, then read the configuration from it to check what it holds.</source>
        <translation>Restart the sensor, then read the configuration from it to check what it holds.</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>Sensor initialization process failed.</translation>
    </message>
    <message>
        <source>The sensor refused the initialization: its settings were not changed.</source>
        <translation>The sensor refused the initialization: its settings were not changed.</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>Initializing in factory default state...</translation>
    </message>
</context>
<context>
    <name>SensorEditionMachine</name>
    <message>
        <source>Entering setting mode...</source>
        <translation>Entering setting mode...</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>Changing Password succeeded.</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>A transmission is running.</source>
        <translation>A transmission is running.</translation>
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
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
</context>
<context>
    <name>SensorMonitorMachine</name>
    <message>
        <source>Starting the monitoring...</source>
        <translation>Starting the monitoring...</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Laser off</source>
        <translation>Laser off</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Function view</source>
        <translation>Function view</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>Detection table</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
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
    <message>
        <source>it names no product</source>
        <translation>it names no product</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the file cannot be read or deciphered (damaged or cut short)</source>
        <translation>the file cannot be read or deciphered (damaged or cut short)</translation>
    </message>
    <message>
        <source>its text is not a valid profile (a JSON object)</source>
        <translation>its text is not a valid profile (a JSON object)</translation>
    </message>
    <message>
        <source>These sensor profiles could not be loaded:
%1</source>
        <translation>These sensor profiles could not be loaded:
%1</translation>
    </message>
    <message>
        <source>No sensor profile was loaded: the application has no scanner model. It looked for profiles (*.set) in %1.</source>
        <translation>No sensor profile was loaded: the application has no scanner model. It looked for profiles (*.set) in %1.</translation>
    </message>
    <message>
        <source>the file is too large (a profile holds at most 16 MB)</source>
        <translation>the file is too large (a profile holds at most 16 MB)</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>Initiating the transmission process...</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>Transmitting and verifying reference area...</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>Transmitting and verifying protection areas...</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>Transmitting and verifying warning areas...</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>Transmitting and verifying  muting areas...</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>Completing the transmission process.</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>Restarting the sensor. Please wait.</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>Transmission process initiated.</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>Reference area settings transmission completed.</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>Protection area settings transmission completed.</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>Warning area settings transmission completed.</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>Muting area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>Transmission process completed.</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>Sensor is restarted.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>Sensor restart was suspended.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Transmitting and verifying functional settings...</source>
        <translation>Transmitting and verifying functional settings...</translation>
    </message>
    <message>
        <source>Functional settings transmission completed.</source>
        <translation>Functional settings transmission completed.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>SensorWaitHold</name>
    <message>
        <source>Identifying the sensor...</source>
        <translation>Identifying the sensor...</translation>
    </message>
    <message>
        <source>Logging in to the sensor&apos;s setting mode...</source>
        <translation>Logging in to the sensor&apos;s setting mode...</translation>
    </message>
    <message>
        <source>Changing the sensor&apos;s password...</source>
        <translation>Changing the sensor&apos;s password...</translation>
    </message>
    <message>
        <source>Reading the logs from sensor...</source>
        <translation>Reading the logs from sensor...</translation>
    </message>
    <message>
        <source>Clearing the log in the sensor...</source>
        <translation>Clearing the log in the sensor...</translation>
    </message>
    <message>
        <source>Returning the sensor to normal operation...</source>
        <translation>Returning the sensor to normal operation...</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor was identified.</source>
        <translation>The connection was closed before the sensor was identified.</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the login to its setting mode.</source>
        <translation>The connection was closed before the sensor answered the login to its setting mode.</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the change of its password.</source>
        <translation>The connection was closed before the sensor answered the change of its password.</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor sent its logs.</source>
        <translation>The connection was closed before the sensor sent its logs.</translation>
    </message>
    <message>
        <source>The connection was closed before the sensor answered the clearing of its log.</source>
        <translation>The connection was closed before the sensor answered the clearing of its log.</translation>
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
    <name>SettingAlterations</name>
    <message>
        <source>The settings read cannot be shown as they are. The editor changed them:</source>
        <translation>The settings read cannot be shown as they are. The editor changed them:</translation>
    </message>
    <message>
        <source>%1: the value %2 is not in the list; it was changed to %3.</source>
        <translation>%1: the value %2 is not in the list; it was changed to %3.</translation>
    </message>
    <message>
        <source>%1 was switched on.</source>
        <translation>%1 was switched on.</translation>
    </message>
    <message>
        <source>%1 was switched off.</source>
        <translation>%1 was switched off.</translation>
    </message>
    <message>
        <source>restart mode</source>
        <translation>restart mode</translation>
    </message>
    <message>
        <source>interlock delay</source>
        <translation>interlock delay</translation>
    </message>
    <message>
        <source>muting input sequence</source>
        <translation>muting input sequence</translation>
    </message>
    <message>
        <source>muting input time difference</source>
        <translation>muting input time difference</translation>
    </message>
    <message>
        <source>maximum muting period</source>
        <translation>maximum muting period</translation>
    </message>
    <message>
        <source>maximum override period</source>
        <translation>maximum override period</translation>
    </message>
    <message>
        <source>Protection %1: interlock and muting cannot both be on; interlock was switched off.</source>
        <translation>Protection %1: interlock and muting cannot both be on; interlock was switched off.</translation>
    </message>
    <message>
        <source>Protection %1: interlock cannot be on while muting is on; interlock was switched off.</source>
        <translation>Protection %1: interlock cannot be on while muting is on; interlock was switched off.</translation>
    </message>
    <message>
        <source>Protection %1: interlock was switched on.</source>
        <translation>Protection %1: interlock was switched on.</translation>
    </message>
    <message>
        <source>Protection %1: interlock was switched off.</source>
        <translation>Protection %1: interlock was switched off.</translation>
    </message>
    <message>
        <source>Protection %1: %2</source>
        <translation>Protection %1: %2</translation>
    </message>
    <message>
        <source>Protection %1: muting cannot be on while the encoder input is on; muting was switched off.</source>
        <translation>Protection %1: muting cannot be on while the encoder input is on; muting was switched off.</translation>
    </message>
    <message>
        <source>Protection %1: muting was switched on.</source>
        <translation>Protection %1: muting was switched on.</translation>
    </message>
    <message>
        <source>Protection %1: muting was switched off.</source>
        <translation>Protection %1: muting was switched off.</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Auxiliary output 1</source>
        <translation>Auxiliary output 1</translation>
    </message>
    <message>
        <source>Auxiliary output 2</source>
        <translation>Auxiliary output 2</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
    <message>
        <source>UDP communication mode</source>
        <translation>UDP communication mode</translation>
    </message>
    <message>
        <source>UDP data type</source>
        <translation>UDP data type</translation>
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
    <name>SettingsCollectionMachine</name>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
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
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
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
    <message>
        <source>Dimension</source>
        <translation>Dimension</translation>
    </message>
</context>
<context>
    <name>StaticPatternReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Independent check</translation>
    </message>
    <message>
        <source>Encoder2 From velocity</source>
        <translation>Encoder2 From velocity</translation>
    </message>
    <message>
        <source>Encoder2 To velocity</source>
        <translation>Encoder2 To velocity</translation>
    </message>
    <message>
        <source>Encoder1 From velocity</source>
        <translation>Encoder1 From velocity</translation>
    </message>
    <message>
        <source>Encoder1,2 From velocity</source>
        <translation>Encoder1,2 From velocity</translation>
    </message>
    <message>
        <source>Encoder1 To velocity</source>
        <translation>Encoder1 To velocity</translation>
    </message>
    <message>
        <source>Encoder1,2 To velocity</source>
        <translation>Encoder1,2 To velocity</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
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
    <name>StepValidation</name>
    <message>
        <source>Please check the configuration.</source>
        <translation>Please check the configuration.</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>Encoder input setting is incomplete.</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP setting is invalid.</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>UDP setting should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>Each field should not contain &quot;0.0.0.0&quot;.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP address and default gateway should be distinct.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP address and default gateway should be in the same local network.</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>Area configuration is incomplete.</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>All areas should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>All active protection areas should be properly configured.</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>Sections of Protection should be at least 1.75deg.</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>Sections of Warning should be at least 1.75deg or none.</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>Area sequence setting is incomplete.</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>Area sequence must be configured with at least one checkmark in each row.</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -10 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -9 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Please assign area so that no area is used more than once.</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Encoder input must be configured with at least one encoder input pattern.</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>Hints:</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>Template file</translation>
    </message>
</context>
<context>
    <name>TransmissionHandOver</name>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>Transmission failed while starting communication.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>Transmission failed while configuring the functional settings.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>Transmission failed while configuring the reference area.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>Transmission failed while configuring the protection areas.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>Transmission failed while configuring the warning areas.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>Transmission failed while configuring the muting areas.</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>Transmission failed while finishing communication.</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>Transmission failed.</translation>
    </message>
    <message>
        <source>The sensor did not answer the confirmation of the transmission: it may or may not have stored the configuration.</source>
        <translation>The sensor did not answer the confirmation of the transmission: it may or may not have stored the configuration.</translation>
    </message>
    <message>
        <source>Restart the sensor, then read the configuration back from it to check what it holds.</source>
        <translation>Restart the sensor, then read the configuration back from it to check what it holds.</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>Transmission will be started.</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>Save will be started.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>Verification is not complete for all areas.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
</context>
<context>
    <name>TransmitWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>UnkeptContent</name>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this application (%2).</source>
        <translation>%1 was written by a newer version of this application (%2).</translation>
    </message>
    <message>
        <source>This version knows everything it holds.</source>
        <translation>This version knows everything it holds.</translation>
    </message>
    <message>
        <source>This version does not know the following and will not keep it when the project is saved:</source>
        <translation>This version does not know the following and will not keep it when the project is saved:</translation>
    </message>
    <message>
        <source>%1 holds settings this version does not know. It will not keep them when the project is saved:</source>
        <translation>%1 holds settings this version does not know. It will not keep them when the project is saved:</translation>
    </message>
    <message>
        <source>Saving the project leaves out what this version does not know of %1:</source>
        <translation>Saving the project leaves out what this version does not know of %1:</translation>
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
    <message>
        <source>No</source>
        <comment>pin number</comment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>XmlImportReport</name>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>%1, %2: no %3; not imported.</source>
        <translation>%1, %2: no %3; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: %3 is not a number; not imported.</source>
        <translation>%1, %2: %3 is not a number; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: %3 is missing; not imported.</source>
        <translation>%1, %2: %3 is missing; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: given more than once; not imported.</source>
        <translation>%1, %2: given more than once; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: the area has no such region; not imported.</source>
        <translation>%1, %2: the area has no such region; not imported.</translation>
    </message>
    <message>
        <source>%1: region type &quot;%2&quot; is not one this area takes; not imported.</source>
        <translation>%1: region type &quot;%2&quot; is not one this area takes; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: %3 %4 is outside %5 to %6; set to %7.</source>
        <translation>%1, %2: %3 %4 is outside %5 to %6; set to %7.</translation>
    </message>
    <message>
        <source>%1, %2: has 1 point where %3 are expected; not imported.</source>
        <translation>%1, %2: has 1 point where %3 are expected; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: has %3 points where %4 are expected; not imported.</source>
        <translation>%1, %2: has %3 points where %4 are expected; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: point %3 has no value; not imported.</source>
        <translation>%1, %2: point %3 has no value; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: point %3 is &quot;%4&quot;, not a whole number; not imported.</source>
        <translation>%1, %2: point %3 is &quot;%4&quot;, not a whole number; not imported.</translation>
    </message>
    <message>
        <source>%1, %2: point %3 is %4, outside 0 to %5 mm; not imported.</source>
        <translation>%1, %2: point %3 is %4, outside 0 to %5 mm; not imported.</translation>
    </message>
    <message>
        <source>ON delay</source>
        <translation>ON delay</translation>
    </message>
    <message>
        <source>OFF delay</source>
        <translation>OFF delay</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>%1, %2: %3 code %4 is not offered; set to %5 ms (code %6).</source>
        <translation>%1, %2: %3 code %4 is not offered; set to %5 ms (code %6).</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>Active area count is invalid.</source>
        <translation>Active area count is invalid.</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>Area configuration is invalid.</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XML file format is not supported.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Unsupported response time is reset to the nearest value.</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Unsupported characters from the area comment is removed.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Unsupported scan skip count is reset to default.</translation>
    </message>
    <message>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
</context>
</TS>
