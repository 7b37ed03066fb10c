<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>k39::words</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hight</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>有</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Change frequency channel list will remove,sure?</source>
        <translation>改变频段将清除频道列表,确定吗?</translation>
    </message>
</context>
<context>
    <name>k39::resource</name>
    <message>
        <source>Embedded Message</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Incorrect File Type.</source>
        <translation>文件类型不正确。</translation>
    </message>
    <message>
        <source>File has been modified, save it now?</source>
        <translation>文件已被修改，是否保存？</translation>
    </message>
    <message>
        <source>All data will be cleared.</source>
        <translation>所有数据将被清空。</translation>
    </message>
    <message>
        <source>Alert!</source>
        <translation>警告!</translation>
    </message>
    <message>
        <source>Scrambler No.</source>
        <translation>扰频组别</translation>
    </message>
</context>
<context>
    <name>k39::ChannelTableModel</name>
    <message>
        <source>CH</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>QT/DQT</source>
        <translation>亚音频</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>BCLD</source>
        <translation>禁发</translation>
    </message>
    <message>
        <source>W\N</source>
        <translation>宽\窄带</translation>
    </message>
    <message>
        <source>Scan Add</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>Rx QT/DQT</source>
        <translation>接收亚音频</translation>
    </message>
    <message>
        <source>Tx QT/DQT</source>
        <translation>发射亚音频</translation>
    </message>
    <message>
        <source>Receive tone</source>
        <translation>接收亚音频</translation>
    </message>
    <message>
        <source>Transmit tone</source>
        <translation>发射亚音频</translation>
    </message>
</context>
<context>
    <name>k39::MainWindow</name>
    <message>
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Read From Radio</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>K39</source>
        <translation>K39</translation>
    </message>
    <message>
        <source>The band and the language could not be stored in %1.</source>
        <translation>无法将频段和语言保存到 %1。</translation>
    </message>
    <message>
        <source>The Chinese texts could not be loaded; the windows show their English texts.</source>
        <translation>无法载入中文文本，窗口以英文显示。</translation>
    </message>
    <message>
        <source>Channel %1 %2</source>
        <translation>信道 %1 %2</translation>
    </message>
    <message>
        <source>%1 is outside %2: set to %3</source>
        <translation>%1 超出 %2：已设为 %3</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>已从 %1 读取</translation>
    </message>
    <message>
        <source>Read from %1; backup: %2</source>
        <translation>已从 %1 读取；备份：%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>k39::CsvCommands</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import CSV(&amp;I)…</source>
        <translation>导入 CSV(&amp;I)…</translation>
    </message>
    <message>
        <source>Export CSV(&amp;E)…</source>
        <translation>导出 CSV(&amp;E)…</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 was not imported; the channels are as they were.</source>
        <translation>%1 未导入；信道保持不变。</translation>
    </message>
    <message>
        <source>%1 was imported.</source>
        <translation>%1 已导入。</translation>
    </message>
</context>
<context>
    <name>k39::EditCommands</name>
    <message>
        <source>Undo %1(&amp;U)</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message>
        <source>Redo %1(&amp;R)</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>The clipboard holds no channels to paste.</source>
        <translation>剪贴板中没有可粘贴的信道。</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>未粘贴任何内容。</translation>
    </message>
    <message>
        <source>Pasted into channels %1.</source>
        <translation>已粘贴到信道 %1。</translation>
    </message>
    <message>
        <source>Not pasted:</source>
        <translation>未粘贴：</translation>
    </message>
    <message>
        <source>Changed on the way:</source>
        <translation>粘贴时已更改：</translation>
    </message>
    <message>
        <source>Pasted into channel %1.</source>
        <translation>已粘贴到信道 %1。</translation>
    </message>
    <message>
        <source>1 frequency outside %1 set to the band&apos;s limit.</source>
        <translation>1 个超出 %1 的频率已设为频段的界限。</translation>
    </message>
    <message>
        <source>%1 frequencies outside %2 set to the band&apos;s limit.</source>
        <translation>%1 个超出 %2 的频率已设为频段的界限。</translation>
    </message>
    <message>
        <source>1 cell left as it was: its text fits no value of the column.</source>
        <translation>1 个单元格保持不变：其文字不是该列的取值。</translation>
    </message>
    <message>
        <source>%1 cells left as they were: their text fits no value of the column.</source>
        <translation>%1 个单元格保持不变：其文字不是该列的取值。</translation>
    </message>
</context>
<context>
    <name>k39::MainMenus</name>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Programming(&amp;P)</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>Read From Radio(&amp;R)</source>
        <translation>读频(&amp;R)</translation>
    </message>
    <message>
        <source>Write To Radio(&amp;W)</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message>
        <source>Advanded</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Communication Port(&amp;V)</source>
        <translation>通信端口(&amp;V)</translation>
    </message>
    <message>
        <source>Languages(&amp;L)</source>
        <translation>语言选择(&amp;L)</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English)</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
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
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>Program Many Radios…</source>
        <translation>批量写频…</translation>
    </message>
    <message>
        <source>Empty all 16 channels</source>
        <translation>清空全部 16 个信道</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>打开数据文件</translation>
    </message>
    <message>
        <source>Save to a data file</source>
        <translation>保存到数据文件</translation>
    </message>
    <message>
        <source>Read the channels and settings from the radio</source>
        <translation>从对讲机读取信道和设置</translation>
    </message>
    <message>
        <source>Write the channels and settings to the radio</source>
        <translation>将信道和设置写入对讲机</translation>
    </message>
    <message>
        <source>The program&apos;s name and version</source>
        <translation>程序的名称和版本</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>k39::AboutBox</name>
    <message>
        <source>Edition </source>
        <translation>版本 </translation>
    </message>
</context>
<context>
    <name>k39::settings</name>
    <message>
        <source>On</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Language Select</source>
        <translation>语音通知</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Squelch Level</source>
        <translation>静噪等能</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Time-out Timer</source>
        <translation>发射超时</translation>
    </message>
    <message>
        <source>Scrambler Activation</source>
        <translation>扰频器激活</translation>
    </message>
    <message>
        <source>Compand</source>
        <translation>压扩</translation>
    </message>
    <message>
        <source>Time-out Warn</source>
        <translation>发射超时预警</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>Priority Channel</source>
        <translation>优先信道</translation>
    </message>
    <message>
        <source>Retrace Time A</source>
        <translation>回扫时间A</translation>
    </message>
    <message>
        <source>Retrace Time B </source>
        <translation>回扫时间B</translation>
    </message>
    <message>
        <source>Return Channel</source>
        <translation>返回信道</translation>
    </message>
    <message>
        <source>RX-Scan Delay</source>
        <translation>扫描接收恢复延迟时间</translation>
    </message>
    <message>
        <source>TX-Scan Delay</source>
        <translation>扫描发射恢复延迟时间</translation>
    </message>
    <message>
        <source>VOX Finction</source>
        <translation>VOX功能</translation>
    </message>
    <message>
        <source>VOX delay Time</source>
        <translation>VOX延迟时间</translation>
    </message>
    <message>
        <source>VOX GBIN</source>
        <translation>VOX增益电平</translation>
    </message>
    <message>
        <source>VOX Volume control</source>
        <translation>VOX可进行音调</translation>
    </message>
    <message>
        <source>Cancel operation</source>
        <translation>取消操作</translation>
    </message>
    <message>
        <source>Forbid VOX in the receiving</source>
        <translation>接收时禁止VOX</translation>
    </message>
    <message>
        <source>PF1</source>
        <translation>PF1</translation>
    </message>
    <message>
        <source>PF2</source>
        <translation>PF2</translation>
    </message>
    <message>
        <source>Custom Inf</source>
        <translation>自定义信息</translation>
    </message>
</context>
<context>
    <name>k39::SettingsPage</name>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Optional Set</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Embedded</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>流水号</translation>
    </message>
</context>
<context>
    <name>k39::DataFile</name>
    <message>
        <source>K39</source>
        <translation>K39</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The data could not be compressed.</source>
        <translation>数据无法压缩。</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe or a device).</source>
        <translation>它不是普通文件（而是管道或设备）。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>无法打开“%1”。
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;.
%2</source>
        <translation>无法保存“%1”。
%2</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>文件是只读的。</translation>
    </message>
    <message>
        <source>It is a link another user made in a shared folder.</source>
        <translation>它是其他用户在共享文件夹中创建的链接。</translation>
    </message>
    <message>
        <source>Its folder %1 is a link another user made in a shared folder.</source>
        <translation>它的文件夹 %1 是其他用户在共享文件夹中建立的链接。</translation>
    </message>
</context>
<context>
    <name>k39::cli</name>
    <message>
        <source>Write the channel sheet of a data file as a one-page PDF.</source>
        <translation>把数据文件的信道表写成一页 PDF。</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>要写入的 PDF 文件。</translation>
    </message>
    <message>
        <source>A free text printed under the title (customer, fleet, notes).</source>
        <translation>印在标题下的自由文字（客户、车队、备注）。</translation>
    </message>
    <message>
        <source>The paper size (the system&apos;s usual one without it).</source>
        <translation>纸张大小（不给时用系统惯用的纸张）。</translation>
    </message>
    <message>
        <source>The paper must be a4 or letter.</source>
        <translation>纸张必须是 a4 或 letter。</translation>
    </message>
    <message>
        <source>Printing needs the program&apos;s graphics, which were not started.</source>
        <translation>打印需要程序的图形功能，但它没有启动。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Creates, shows and converts the radio&apos;s data files, and reads and writes the radio.</source>
        <translation>创建、显示和转换电台的数据文件，读写对讲机。</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>要执行的命令。</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>未指定命令。</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>Write the data file of a new start-up.</source>
        <translation>写入新启动时的数据文件。</translation>
    </message>
    <message>
        <source>Change to band INDEX (0 to 6) first.</source>
        <translation>先切换到频段 INDEX（0 到 6）。</translation>
    </message>
    <message>
        <source>The data file to write.</source>
        <translation>要写入的数据文件。</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>多余的参数：%1</translation>
    </message>
    <message>
        <source>No output file given (-o FILE).</source>
        <translation>未指定输出文件（-o FILE）。</translation>
    </message>
    <message>
        <source>The band must be a number from 0 to 6.</source>
        <translation>频段必须是 0 到 6 的数字。</translation>
    </message>
    <message>
        <source>Show a data file as the main window does.</source>
        <translation>按主窗口的方式显示数据文件。</translation>
    </message>
    <message>
        <source>Print JSON.</source>
        <translation>输出 JSON。</translation>
    </message>
    <message>
        <source>Words in English (en) or Chinese (zh).</source>
        <translation>用英文（en）或中文（zh）显示。</translation>
    </message>
    <message>
        <source>The data file.</source>
        <translation>数据文件。</translation>
    </message>
    <message>
        <source>Give exactly one data file.</source>
        <translation>请指定一个数据文件。</translation>
    </message>
    <message>
        <source>The language must be en or zh.</source>
        <translation>语言必须是 en 或 zh。</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Optional Set</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Embedded</source>
        <translation>嵌入信息</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>电调</translation>
    </message>
    <message>
        <source>%1: the file is too large.</source>
        <translation>%1：文件太大。</translation>
    </message>
    <message>
        <source>Apply a CSV channel list or a JSON configuration to a data file.</source>
        <translation>将 CSV 信道列表或 JSON 配置应用到数据文件。</translation>
    </message>
    <message>
        <source>Band limits (MHz)</source>
        <translation>频段限制（MHz）</translation>
    </message>
    <message>
        <source>Give exactly one channel list or configuration.</source>
        <translation>请指定一个信道列表或配置文件。</translation>
    </message>
    <message>
        <source>Give two data files.</source>
        <translation>请指定两个数据文件。</translation>
    </message>
    <message>
        <source>List the differences between two data files.</source>
        <translation>列出两个数据文件之间的差异。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何内容。</translation>
    </message>
    <message>
        <source>The CSV file to write (standard output without it).</source>
        <translation>要写入的 CSV 文件（不指定时写到标准输出）。</translation>
    </message>
    <message>
        <source>The channel list (.csv) or configuration (.json).</source>
        <translation>信道列表（.csv）或配置文件（.json）。</translation>
    </message>
    <message>
        <source>The data file to start from (a new start-up&apos;s without it).</source>
        <translation>作为起点的数据文件（不指定时使用新启动时的数据）。</translation>
    </message>
    <message>
        <source>The first data file.</source>
        <translation>第一个数据文件。</translation>
    </message>
    <message>
        <source>The second data file.</source>
        <translation>第二个数据文件。</translation>
    </message>
    <message>
        <source>Write the channels of a data file as a CSV channel list.</source>
        <translation>将数据文件的信道写成 CSV 信道列表。</translation>
    </message>
    <message>
        <source>The Chinese texts could not be loaded; the words are shown in English.</source>
        <translation>无法载入中文文本，以英文显示。</translation>
    </message>
    <message>
        <source>--retries needs a whole number from 0 on.</source>
        <translation>--retries 需要从 0 起的整数。</translation>
    </message>
    <message>
        <source>Trying again.</source>
        <translation>重试。</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>The serial port of the radio&apos;s cable (see the ports command).</source>
        <translation>写频线所接的串口（见 ports 命令）。</translation>
    </message>
    <message>
        <source>Start over up to N more times when the radio stops answering.</source>
        <translation>对讲机不再应答时最多重新开始 N 次。</translation>
    </message>
    <message>
        <source>No serial port given (--port NAME).</source>
        <translation>没有给出串口（--port NAME）。</translation>
    </message>
    <message>
        <source>List the serial ports.</source>
        <translation>列出串口。</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>未找到串口。</translation>
    </message>
    <message>
        <source>Read the radio into a data file.</source>
        <translation>把对讲机读入数据文件。</translation>
    </message>
    <message>
        <source>Write a data file to the radio.</source>
        <translation>把数据文件写入对讲机。</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>No backup of this read was saved: %1</source>
        <translation>本次读频的备份未能保存：%1</translation>
    </message>
    <message>
        <source>Write one radio after another until told to stop.</source>
        <translation>逐台写入对讲机，直到要求停止。</translation>
    </message>
    <message>
        <source>Verified: the radio holds every written row.</source>
        <translation>校验通过：对讲机保存了写入的每一行。</translation>
    </message>
    <message>
        <source>Radio %1 written.</source>
        <translation>第 %1 台对讲机已写入。</translation>
    </message>
    <message>
        <source>Radio %1 failed.</source>
        <translation>第 %1 台对讲机写入失败。</translation>
    </message>
    <message>
        <source>Connect the next radio and press Enter (q to stop).</source>
        <translation>请连接下一台对讲机并按回车键（输入 q 停止）。</translation>
    </message>
    <message>
        <source>Radios written: %1, failed: %2.</source>
        <translation>已写入：%1 台，失败：%2 台。</translation>
    </message>
    <message>
        <source>The list&apos;s Locations run from %1 to %2: --locations %3 takes the rows of those Locations, --renumber the first rows that fit.</source>
        <translation>列表的 Location 从 %1 到 %2：--locations %3 取这些 Location 的行，--renumber 取最先能放入的行。</translation>
    </message>
    <message>
        <source>%1 rows lie outside %2-%3MHz: a list of another band goes onto a data file of that band (--base FILE).</source>
        <translation>%1 行超出 %2-%3MHz：其他频段的列表应导入该频段的数据文件（--base FILE）。</translation>
    </message>
    <message>
        <source>Fill channels 1 to 16 with the first rows that fit.</source>
        <translation>用最先能放入的行填充信道 1 至 16。</translation>
    </message>
    <message>
        <source>Take the rows of these Locations, from channel 1 on.</source>
        <translation>取这些 Location 的行，从信道 1 起放入。</translation>
    </message>
    <message>
        <source>Refuse the whole list if a row cannot be held, instead of skipping the row.</source>
        <translation>若有一行无法保存，则拒绝整个列表，而不是跳过该行。</translation>
    </message>
    <message>
        <source>--locations takes FIRST-LAST, for example 21-36.</source>
        <translation>--locations 的格式为 FIRST-LAST，例如 21-36。</translation>
    </message>
    <message>
        <source>Give --renumber or --locations, not both.</source>
        <translation>请给出 --renumber 或 --locations，不要同时给出。</translation>
    </message>
    <message>
        <source>--renumber, --locations, --strict, --merge and --dry-run apply to channel lists only.</source>
        <translation>--renumber、--locations、--strict、--merge 和 --dry-run 只适用于信道列表。</translation>
    </message>
    <message>
        <source>The argument &quot;%1&quot; is not valid UTF-8 text, and k39 can use only file names that are: rename the file.</source>
        <translation>参数“%1”不是有效的 UTF-8 文本，k39 只能使用这样的文件名：请重命名该文件。</translation>
    </message>
    <message>
        <source>Do not read the radio back to compare every written row.</source>
        <translation>写入后不读回对讲机比较每一写入行。</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1.</source>
        <translation>无法写入标准输出：%1。</translation>
    </message>
    <message>
        <source>The output %1 is the input file: give another name.</source>
        <translation>输出 %1 就是输入文件：请换一个文件名。</translation>
    </message>
    <message>
        <source>The region whose licence-free services apply: eu, us or cn.</source>
        <translation>适用哪个地区的免执照业务：eu、us 或 cn。</translation>
    </message>
    <message>
        <source>List the channels that break a rule of a region&apos;s licence-free services.</source>
        <translation>列出违反某地区免执照业务规定的信道。</translation>
    </message>
    <message>
        <source>Give the region with --region eu, us or cn.</source>
        <translation>请用 --region eu、us 或 cn 指定地区。</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>信道 %1：%2</translation>
    </message>
    <message>
        <source>No channel breaks a rule of the licence-free services of %1.</source>
        <translation>没有信道违反%1免执照业务的规定。</translation>
    </message>
    <message>
        <source>Channel %1: %2 MHz, from line %3.</source>
        <translation>信道 %1：%2 MHz，来自第 %3 行。</translation>
    </message>
    <message>
        <source>Channel %1: left empty, from line %2.</source>
        <translation>信道 %1：留空，来自第 %2 行。</translation>
    </message>
    <message>
        <source>Add the list&apos;s channels to the empty channels; channels in use stay.</source>
        <translation>把列表的信道加到空信道中；已用的信道保持不变。</translation>
    </message>
    <message>
        <source>Print where the list&apos;s channels would go and the summary; write nothing.</source>
        <translation>显示列表的信道将放到哪里以及摘要；不写入任何文件。</translation>
    </message>
    <message>
        <source>Check only this port (default: every port that can be a cable).</source>
        <translation>只检查这个端口（默认：检查所有可能是写频线的端口）。</translation>
    </message>
    <message>
        <source>Check the connection to the radio and say what is wrong.</source>
        <translation>检查与对讲机的连接并说明问题所在。</translation>
    </message>
    <message>
        <source>Read every block once instead of until two readings agree.</source>
        <translation>每个数据块只读一次，不再读到两次结果一致为止。</translation>
    </message>
    <message>
        <source>Verified: the memory was read twice and every block read the same.</source>
        <translation>已校验：存储器读取了两次，每个数据块的结果都相同。</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>verified in %1 s</source>
        <translation>校验通过，用时 %1 秒</translation>
    </message>
    <message>
        <source>written in %1 s, not checked</source>
        <translation>已写入，用时 %1 秒，未校验</translation>
    </message>
    <message>
        <source>the radio&apos;s own tuning was kept</source>
        <translation>保留了对讲机自己的调试值</translation>
    </message>
    <message>
        <source>backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>The write on %1 was not recorded: %2</source>
        <translation>%1 上的写频未能记录：%2</translation>
    </message>
    <message>
        <source>Stopping: radios being written now are finished first (Ctrl+C again stops them at once).</source>
        <translation>正在停止：正在写入的对讲机先写完（再按 Ctrl+C 立即停止）。</translation>
    </message>
    <message>
        <source>Connect a radio to each cable; each is written as it answers. End the input (Ctrl+D) or press Ctrl+C to stop.</source>
        <translation>请在每根写频线上连接对讲机；对讲机一应答就写入。结束输入（Ctrl+D）或按 Ctrl+C 停止。</translation>
    </message>
    <message>
        <source>The serial port of the radio&apos;s cable (see the ports command); give it again for each further radio written at the same time.</source>
        <translation>写频线所接的串口（见 ports 命令）；同时写入更多对讲机时为每台再给一次。</translation>
    </message>
    <message>
        <source>Write the radios on every USB programming cable at the same time.</source>
        <translation>同时写入所有 USB 写频线上的对讲机。</translation>
    </message>
    <message>
        <source>Keep the radio&apos;s own tuning (SQ and Noise): read it first and write it back with the file (the default for several radios).</source>
        <translation>保留对讲机自己的调试值（SQ 和 Noise）：先读出，再与文件一起写回（多台对讲机时默认如此）。</translation>
    </message>
    <message>
        <source>Write the file&apos;s tuning to every radio.</source>
        <translation>把文件中的调试值写入每台对讲机。</translation>
    </message>
    <message>
        <source>Read the whole radio first and keep it as a read backup (the default for several radios and with --keep-tuning).</source>
        <translation>先读出整台对讲机并保存为读频备份（多台对讲机时及使用 --keep-tuning 时默认如此）。</translation>
    </message>
    <message>
        <source>Keep no backup of the radio&apos;s previous memory.</source>
        <translation>不备份对讲机原有的数据。</translation>
    </message>
    <message>
        <source>Record each write in FILE instead of programmed.csv in the data folder.</source>
        <translation>把每次写频记录到 FILE，而不是数据文件夹中的 programmed.csv。</translation>
    </message>
    <message>
        <source>Do not record the writes.</source>
        <translation>不记录写频。</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 和 --%2 不能同时给出。</translation>
    </message>
    <message>
        <source>--port and --all-ports cannot be given together.</source>
        <translation>--port 和 --all-ports 不能同时给出。</translation>
    </message>
    <message>
        <source>No USB programming cable was found.</source>
        <translation>未找到 USB 写频线。</translation>
    </message>
    <message>
        <source>--record and --no-record cannot be given together.</source>
        <translation>--record 和 --no-record 不能同时给出。</translation>
    </message>
    <message>
        <source>The radio&apos;s own tuning was kept.</source>
        <translation>保留了对讲机自己的调试值。</translation>
    </message>
    <message>
        <source>1 row lies outside %1-%2MHz: a list of another band goes onto a data file of that band (--base FILE).</source>
        <translation>1 行超出 %1-%2MHz：其他频段的列表应导入该频段的数据文件（--base FILE）。</translation>
    </message>
    <message>
        <source>Set fields of channels: RANGE:FIELD=VALUE,... (RANGE N, N-M or all; fields rx, tx, rxtone, txtone, power, bandwidth, busylock, scan, scrambler), e.g. 3-8:power=low,bandwidth=narrow.</source>
        <translation>设置信道的字段：RANGE:FIELD=VALUE,...（RANGE 为 N、N-M 或 all；字段 rx、tx、rxtone、txtone、power、bandwidth、busylock、scan、scrambler），例如 3-8:power=low,bandwidth=narrow。</translation>
    </message>
    <message>
        <source>Move channel N (or the block N-M) so that it starts at TO.</source>
        <translation>移动信道 N（或 N-M 一组），使其从 TO 开始。</translation>
    </message>
    <message>
        <source>Insert an empty channel at N; the channels below move down.</source>
        <translation>在 N 插入空信道；下面的信道下移。</translation>
    </message>
    <message>
        <source>Delete channel N; the channels below move up.</source>
        <translation>删除信道 N；下面的信道上移。</translation>
    </message>
    <message>
        <source>Sort the channels by receive frequency, the empty ones last.</source>
        <translation>按接收频率排序信道，空信道排在最后。</translation>
    </message>
    <message>
        <source>Change, move, insert, delete or sort channels of a data file.</source>
        <translation>修改、移动、插入、删除或排序数据文件的信道。</translation>
    </message>
    <message>
        <source>The data file to edit.</source>
        <translation>要编辑的数据文件。</translation>
    </message>
    <message>
        <source>No change given (--set, --move, --insert, --delete or --sort).</source>
        <translation>没有给出修改（--set、--move、--insert、--delete 或 --sort）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel from 1 to 16.</source>
        <translation>“%1”不是 1 到 16 的信道。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel range (N, N-M or all).</source>
        <translation>“%1”不是信道范围（N、N-M 或 all）。</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; runs backwards.</source>
        <translation>范围“%1”是倒序的。</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3, not &quot;%4&quot;.</source>
        <translation>%1 取 %2 或 %3，不能是“%4”。</translation>
    </message>
    <message>
        <source>%1=%2 is no frequency of the band %3-%4MHz.</source>
        <translation>%1=%2 不是频段 %3-%4MHz 内的频率。</translation>
    </message>
    <message>
        <source>%1=%2 is no tone the radio holds (off, 88.5, D023N).</source>
        <translation>%1=%2 不是对讲机支持的亚音（off、88.5、D023N）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=VALUE.</source>
        <translation>“%1”不是 FIELD=VALUE。</translation>
    </message>
    <message>
        <source>scrambler takes 0 to 7, not &quot;%1&quot;.</source>
        <translation>scrambler 取 0 到 7，不能是“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (rx, tx, rxtone, txtone, power, bandwidth, busylock, scan, scrambler).</source>
        <translation>“%1”不是字段（rx、tx、rxtone、txtone、power、bandwidth、busylock、scan、scrambler）。</translation>
    </message>
    <message>
        <source>give RANGE:FIELD=VALUE, for example 3-8:power=low.</source>
        <translation>请给出 RANGE:FIELD=VALUE，例如 3-8:power=low。</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: channels %2 are empty and stay so (rx= makes a channel).</source>
        <translation>--set “%1”：信道 %2 是空的，保持不变（rx= 可建立信道）。</translation>
    </message>
    <message>
        <source>give FROM:TO, for example 12:2 or 3-5:10.</source>
        <translation>请给出 FROM:TO，例如 12:2 或 3-5:10。</translation>
    </message>
    <message>
        <source>%1 channels do not fit from channel %2 on.</source>
        <translation>从信道 %2 起放不下 %1 个信道。</translation>
    </message>
    <message>
        <source>channel 16 is in use; delete it or move it first.</source>
        <translation>信道 16 已使用；请先删除或移动它。</translation>
    </message>
    <message>
        <source>Start from the ready-made channel set NAME (see --list-sets).</source>
        <translation>从现成的信道组 NAME 开始（见 --list-sets）。</translation>
    </message>
    <message>
        <source>List the ready-made channel sets.</source>
        <translation>列出现成的信道组。</translation>
    </message>
    <message>
        <source>Of a set of more than 16 channels, take those of these Locations (the first 16 without it).</source>
        <translation>超过 16 个信道的信道组：取这些位置的信道（不给时取前 16 个）。</translation>
    </message>
    <message>
        <source>(my set)</source>
        <translation>（我的信道组）</translation>
    </message>
    <message>
        <source>There is no channel set &quot;%1&quot;; k39-cli new --list-sets lists them.</source>
        <translation>没有信道组“%1”；k39-cli new --list-sets 可列出全部。</translation>
    </message>
    <message>
        <source>The channel set %1 fits none of the radio&apos;s bands.</source>
        <translation>信道组 %1 不在对讲机的任何频段内。</translation>
    </message>
    <message>
        <source>The channel set %1 needs the band %2 (--band).</source>
        <translation>信道组 %1 需要频段 %2（--band）。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>--locations takes FIRST-LAST of a set (--from), for example 17-30.</source>
        <translation>--locations 取信道组（--from）的 FIRST-LAST，例如 17-30。</translation>
    </message>
</context>
<context>
    <name>k39::exchange</name>
    <message>
        <source>%1 MHz is off the channel raster; it becomes %2 MHz.</source>
        <translation>%1 MHz 不在信道步进上，改为 %2 MHz。</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band, %2 to %3 MHz.</source>
        <translation>%1 MHz 超出频段 %2 到 %3 MHz。</translation>
    </message>
    <message>
        <source>%1 is not a value from %2 to %3.</source>
        <translation>%1 不是 %2 到 %3 之间的值。</translation>
    </message>
    <message>
        <source>A quoted field that begins here never ends.</source>
        <translation>从这里开始的引号字段没有结束。</translation>
    </message>
    <message>
        <source>Channel %1 appears twice.</source>
        <translation>信道 %1 出现了两次。</translation>
    </message>
    <message>
        <source>Channel %1 has no transmit frequency for this tone.</source>
        <translation>信道 %1 没有发射频率，不能设置此亚音频。</translation>
    </message>
    <message>
        <source>Channel %1 is already set on line %2.</source>
        <translation>信道 %1 已在第 %2 行设置。</translation>
    </message>
    <message>
        <source>Each channel needs its channel number.</source>
        <translation>每个信道都需要信道号。</translation>
    </message>
    <message>
        <source>Must be a text.</source>
        <translation>必须是文本。</translation>
    </message>
    <message>
        <source>Must be a whole number.</source>
        <translation>必须是整数。</translation>
    </message>
    <message>
        <source>Must be an array.</source>
        <translation>必须是数组。</translation>
    </message>
    <message>
        <source>Must be an object.</source>
        <translation>必须是对象。</translation>
    </message>
    <message>
        <source>Must be true or false.</source>
        <translation>必须是 true 或 false。</translation>
    </message>
    <message>
        <source>Must hold %1 values, one for each column of the band.</source>
        <translation>必须有 %1 个值，频段的每一列一个。</translation>
    </message>
    <message>
        <source>Must hold the two messages.</source>
        <translation>必须包含两条信息。</translation>
    </message>
    <message>
        <source>The band&apos;s columns are %1.</source>
        <translation>该频段的列为 %1。</translation>
    </message>
    <message>
        <source>The compander and the scrambler activation exclude each other.</source>
        <translation>压扩和扰频器激活不能同时打开。</translation>
    </message>
    <message>
        <source>The document is not valid JSON: %1.</source>
        <translation>文档不是有效的 JSON：%1。</translation>
    </message>
    <message>
        <source>The document must be a JSON object.</source>
        <translation>文档必须是 JSON 对象。</translation>
    </message>
    <message>
        <source>The name is that of band %1, the index names band %2.</source>
        <translation>名称对应频段 %1，而序号对应频段 %2。</translation>
    </message>
    <message>
        <source>The radio cannot hold the DCS code %1 (three octal digits).</source>
        <translation>电台不能保存 DCS 码 %1（三位八进制数字）。</translation>
    </message>
    <message>
        <source>The radio cannot hold the cross mode &quot;%1&quot;.</source>
        <translation>电台不能保存交叉模式“%1”。</translation>
    </message>
    <message>
        <source>The radio cannot hold the tone &quot;%1&quot; (60.0 to 254.1 Hz, one decimal).</source>
        <translation>电台不能保存亚音频“%1”（60.0 到 254.1 Hz，一位小数）。</translation>
    </message>
    <message>
        <source>The radio cannot hold the tone &quot;%1&quot;; give Off, a CTCSS tone from 60.0 to 254.1 such as 88.5, or a DCS code such as D023N.</source>
        <translation>电台不能保存亚音频“%1”；请给出 Off、60.0 到 254.1 之间的 CTCSS（如 88.5）或 DCS 码（如 D023N）。</translation>
    </message>
    <message>
        <source>The radio cannot hold the tone mode &quot;%1&quot;.</source>
        <translation>电台不能保存亚音频模式“%1”。</translation>
    </message>
    <message>
        <source>The radio has 16 channels; the row is skipped.</source>
        <translation>电台只有 16 个信道；跳过该行。</translation>
    </message>
    <message>
        <source>The text does not fit the %1 bytes the radio holds in its code page.</source>
        <translation>文本超出电台按其代码页保存的 %1 个字节。</translation>
    </message>
    <message>
        <source>Unknown key; the known keys are %1.</source>
        <translation>未知的键；已知的键为 %1。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of %2.</source>
        <translation>“%1”不是 %2 之一。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the bands %2.</source>
        <translation>“%1”不是频段 %2 之一。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a DCS code.</source>
        <translation>“%1”不是 DCS 码。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a DCS polarity (two letters, N or R).</source>
        <translation>“%1”不是 DCS 极性（两个字母，N 或 R）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number.</source>
        <translation>“%1”不是信道号。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duplex the radio knows (&quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot; or &quot;off&quot;).</source>
        <translation>“%1”不是电台认识的双工方式（&quot;&quot;、&quot;+&quot;、&quot;-&quot;、&quot;split&quot; 或 &quot;off&quot;）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in MHz.</source>
        <translation>“%1”不是以 MHz 为单位的频率。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a power level of the radio (High or Low).</source>
        <translation>“%1”不是电台的功率等级（High 或 Low）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a scan skip (&quot;&quot;, &quot;S&quot; or &quot;P&quot;).</source>
        <translation>“%1”不是扫描跳过标记（&quot;&quot;、&quot;S&quot; 或 &quot;P&quot;）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a setting the comment can carry (bcl=on, bcl=off, scrambler=0 to 7).</source>
        <translation>“%1”不是注释可以携带的设置（bcl=on、bcl=off、scrambler=0 到 7）。</translation>
    </message>
    <message>
        <source>customInfo and messages[0] share their first 16 bytes and disagree.</source>
        <translation>customInfo 与 messages[0] 共用前 16 个字节，但两者不一致。</translation>
    </message>
    <message>
        <source>Channel %1 is empty; give its rxFrequency first.</source>
        <translation>信道 %1 为空；请先给出它的 rxFrequency。</translation>
    </message>
    <message>
        <source>Must be %2, a limit of the band %1.</source>
        <translation>必须是 %2，即频段 %1 的限制。</translation>
    </message>
    <message>
        <source>There is no channel %1; the row is not pasted.</source>
        <translation>没有信道 %1；该行未粘贴。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Line %1, %2: %3</source>
        <translation>第 %1 行，%2：%3</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 个信道</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 个信道</translation>
    </message>
    <message>
        <source>Placed %1.</source>
        <translation>已放入 %1。</translation>
    </message>
    <message>
        <source>%1 more reasons</source>
        <translation>另有 %1 种原因</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>跳过：%1。</translation>
    </message>
    <message>
        <source>1 channel not in the list is emptied: %1.</source>
        <translation>列表中没有的 1 个信道被清空：%1。</translation>
    </message>
    <message>
        <source>%1 channels not in the list are emptied: %2.</source>
        <translation>列表中没有的 %1 个信道被清空：%2。</translation>
    </message>
    <message>
        <source>The list has no Location column; its rows fill the channels in file order.</source>
        <translation>列表没有 Location 列；各行按文件顺序填入信道。</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <translation>未读取的列：%1。</translation>
    </message>
    <message>
        <source>and %1 more like these.</source>
        <translation>另有 %1 条同类情况。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; gives a tone without saying whether it is sent, received or both; k39 does not guess. Name it TxTone or RxTone (or give both) and import the list again.</source>
        <translation>列“%1”给出的亚音未说明用于发射、接收还是两者；k39 不作猜测。请将其命名为 TxTone 或 RxTone（或两者都给出）后重新导入。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; may be the offset or its direction; k39 does not guess. Name it Offset or OffsetDir and import the list again.</source>
        <translation>列“%1”可能是频差，也可能是频差方向；k39 不作猜测。请将其命名为 Offset 或 OffsetDir 后重新导入。</translation>
    </message>
    <message>
        <source>The list gives tones both in &quot;%1&quot; and in &quot;%2&quot;; k39 cannot tell which to read.</source>
        <translation>列表在“%1”和“%2”中都给出了亚音；k39 无法判断应读取哪一个。</translation>
    </message>
    <message>
        <source>The columns &quot;%1&quot; and &quot;%2&quot; mean the same to k39; it cannot tell which to read.</source>
        <translation>列“%1”和“%2”对 k39 含义相同；无法判断应读取哪一个。</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>%1 outside %2</source>
        <translation>%1超出 %2</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1为 %2</translation>
    </message>
    <message>
        <source>%1 with mode %2</source>
        <translation>%1模式为 %2</translation>
    </message>
    <message>
        <source>%1 with an unusable %2</source>
        <translation>%1的 %2 不可用</translation>
    </message>
    <message>
        <source>%1 with a Location outside %2</source>
        <translation>%1的 Location 不在 %2 内</translation>
    </message>
    <message>
        <source>%1 for a channel already set</source>
        <translation>%1对应的信道已设置</translation>
    </message>
    <message>
        <source>%1 past channel 16</source>
        <translation>%1超过第 16 信道</translation>
    </message>
    <message>
        <source>%1 without a frequency</source>
        <translation>%1没有频率</translation>
    </message>
    <message>
        <source>1 frequency moved to the nearest raster point</source>
        <translation>1 个频率移到最近的步进点</translation>
    </message>
    <message>
        <source>%1 frequencies moved to the nearest raster point</source>
        <translation>%1 个频率移到最近的步进点</translation>
    </message>
    <message>
        <source>The list has no Location column to choose rows by.</source>
        <translation>列表没有可用来选择行的 Location 列。</translation>
    </message>
    <message>
        <source>%1 more rows have errors like these.</source>
        <translation>另有 %1 行有类似错误。</translation>
    </message>
    <message>
        <source>No row of the list can be placed on a channel of the radio.</source>
        <translation>列表中没有任何一行能放入对讲机的信道。</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot;: the radio sends and receives FM only.</source>
        <translation>模式“%1”：对讲机只能收发 FM。</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside %3.</source>
        <translation>%1 %2 MHz 超出 %3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset direction (+, -, or none).</source>
        <translation>“%1”不是频差方向（+、- 或无）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in MHz.</source>
        <translation>“%1”不是以 MHz 表示的频差。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; gives %2 without a direction and the list has no Duplex or OffsetDir column; k39 cannot tell whether the transmit frequency is above or below.</source>
        <translation>列“%1”给出 %2 但没有方向，且列表没有 Duplex 或 OffsetDir 列；k39 无法判断发射频率在上方还是下方。</translation>
    </message>
    <message>
        <source>Offset %1 goes the other way than %2 &quot;%3&quot;; k39 cannot tell which is meant.</source>
        <translation>频差 %1 的方向与 %2“%3”相反；k39 无法判断以哪个为准。</translation>
    </message>
    <message>
        <source>Offset %1 on %2 puts the transmit frequency at %3 MHz, outside %4.</source>
        <translation>在 %2 上加频差 %1 使发射频率为 %3 MHz，超出 %4。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone the radio can hold (CTCSS 60.0 to 254.1 Hz, or DCS such as D023N or D023I).</source>
        <translation>“%1”不是对讲机能保存的亚音（CTCSS 60.0 至 254.1 Hz，或 D023N、D023I 之类的 DCS）。</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; holds &quot;%2&quot; where k39 reads a tone mode (Tone, TSQL, DTCS or Cross); it cannot tell whether the list means the transmit tone or both. Name the column TxTone or RxTone.</source>
        <translation>列“%1”中是“%2”，而 k39 在此读取亚音模式（Tone、TSQL、DTCS 或 Cross）；无法判断列表指的是发射亚音还是收发两者。请将该列命名为 TxTone 或 RxTone。</translation>
    </message>
    <message>
        <source>%1 is empty, but the row&apos;s tone mode needs a DCS code.</source>
        <translation>%1 为空，但该行的亚音模式需要 DCS 码。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a bandwidth of the radio (Wide or Narrow, 25 or 12.5 kHz).</source>
        <translation>“%1”不是对讲机的带宽（Wide 或 Narrow，25 或 12.5 kHz）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither yes nor no.</source>
        <translation>“%1”既不是是也不是否。</translation>
    </message>
    <message>
        <source>%1 is taken as %2 power</source>
        <translation>%1 按 %2 功率处理</translation>
    </message>
    <message>
        <source>This is a zipped workbook (.xlsx or .ods), not comma-separated text; save it from the spreadsheet as CSV.</source>
        <translation>这是压缩的工作簿（.xlsx 或 .ods），不是逗号分隔文本；请在电子表格中另存为 CSV。</translation>
    </message>
    <message>
        <source>This is a workbook of an older spreadsheet (.xls), not comma-separated text; save it from the spreadsheet as CSV.</source>
        <translation>这是旧版电子表格的工作簿（.xls），不是逗号分隔文本；请在电子表格中另存为 CSV。</translation>
    </message>
    <message>
        <source>The file holds zero bytes in no text encoding k39 knows (UTF-8, UTF-16, UTF-32 or the system&apos;s code page); it is no channel list.</source>
        <translation>文件含有零字节，且不是 k39 认识的文本编码（UTF-8、UTF-16、UTF-32 或系统代码页）；它不是信道列表。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>The key is given more than once in its object.</source>
        <translation>该键在其对象中出现了不止一次。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; with %3 %4 gives the direction twice; k39 cannot tell whether the transmit frequency is meant above or below %5 MHz.</source>
        <translation>%1“%2”与 %3 %4 两次给出方向；k39 无法判断发射频率应高于还是低于 %5 MHz。</translation>
    </message>
    <message>
        <source>1 channel of the list found no empty channel (%1).</source>
        <translation>列表中有 1 个信道找不到空信道（%1）。</translation>
    </message>
    <message>
        <source>%1 channels of the list found no empty channel (%2).</source>
        <translation>列表中有 %1 个信道找不到空信道（%2）。</translation>
    </message>
    <message>
        <source>The record that begins here is longer than %1 bytes: no channel list has such records.</source>
        <translation>从此处开始的记录超过 %1 字节：信道列表没有这样的记录。</translation>
    </message>
    <message>
        <source>%1 columns are more than the %2 any channel list has.</source>
        <translation>%1 列超过了信道列表最多的 %2 列。</translation>
    </message>
    <message>
        <source>A field of %1 bytes is more than the %2 any channel list has.</source>
        <translation>有一个 %1 字节的字段，超过了信道列表最多的 %2 字节。</translation>
    </message>
    <message>
        <source>PMR446 (Europe, 16 channels)</source>
        <translation>PMR446（欧洲，16 个信道）</translation>
    </message>
    <message>
        <source>FRS (USA, 22 channels)</source>
        <translation>FRS（美国，22 个信道）</translation>
    </message>
    <message>
        <source>GMRS (USA, 30 channels)</source>
        <translation>GMRS（美国，30 个信道）</translation>
    </message>
    <message>
        <source>China public band (409.75 MHz, 20 channels)</source>
        <translation>中国公众对讲频段（409.75 MHz，20 个信道）</translation>
    </message>
    <message>
        <source>%1: row skipped (%2).</source>
        <translation>%1：该行被跳过（%2）。</translation>
    </message>
    <message>
        <source>%1: rows skipped (%2).</source>
        <translation>%1：这些行被跳过（%2）。</translation>
    </message>
    <message>
        <source>1 channel whose row is skipped is emptied: %1.</source>
        <translation>1 个行被跳过的信道被清空：%1。</translation>
    </message>
    <message>
        <source>%1 channels whose rows are skipped are emptied: %2.</source>
        <translation>%1 个行被跳过的信道被清空：%2。</translation>
    </message>
    <message>
        <source>outside %1</source>
        <translation>超出 %1</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>模式为 %1</translation>
    </message>
    <message>
        <source>unusable %1</source>
        <translation>%1 不可用</translation>
    </message>
    <message>
        <source>receive frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>receive tone</source>
        <translation>接收亚音频</translation>
    </message>
    <message>
        <source>transmit frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>transmit tone</source>
        <translation>发射亚音频</translation>
    </message>
    <message>
        <source>power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>busy channel lockout</source>
        <translation>繁忙禁发</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>scan add</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>scrambler</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>the row before the channels</source>
        <translation>信道之前的数据行</translation>
    </message>
    <message>
        <source>the rest of the function settings</source>
        <translation>功能设置的其余部分</translation>
    </message>
    <message>
        <source>the identification</source>
        <translation>机型标识</translation>
    </message>
    <message>
        <source>the reserved area</source>
        <translation>保留区</translation>
    </message>
    <message>
        <source>the rest of the messages</source>
        <translation>信息的其余部分</translation>
    </message>
    <message>
        <source>band limits</source>
        <translation>频段范围</translation>
    </message>
    <message>
        <source>tuning values</source>
        <translation>调试值</translation>
    </message>
    <message>
        <source>the area after the tuning values</source>
        <translation>调试值之后的区域</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>%1 differ</source>
        <translation>%1不一致</translation>
    </message>
    <message>
        <source>%1 differs</source>
        <translation>%1不一致</translation>
    </message>
    <message>
        <source>%1 and %2 differ</source>
        <translation>%1和%2不一致</translation>
    </message>
    <message>
        <source>%1 and %2 more differ</source>
        <translation>%1等另外 %2 项不一致</translation>
    </message>
</context>
<context>
    <name>k39::TuningDialog</name>
    <message>
        <source>Tune</source>
        <translation>电调</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>K39</source>
        <translation>K39</translation>
    </message>
    <message>
        <source>Frequency is wrong，Please reset.</source>
        <translation>频段错误,请重新设置</translation>
    </message>
</context>
<context>
    <name>k39::TuningGrid</name>
    <message>
        <source>SQ</source>
        <translation>SQ</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
</context>
<context>
    <name>k39::BandLimitGrid</name>
    <message>
        <source>Min</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Freq Band</source>
        <translation>频率范围</translation>
    </message>
    <message>
        <source>The limits kept in the radio follow the band chosen in the main window. Values typed here are only checked by Apply: Min must be below Max.</source>
        <translation>电台保存的频率范围由主窗口选择的频段决定。此处输入的数值只在应用时检查：下限必须小于上限。</translation>
    </message>
</context>
<context>
    <name>k39::CloneDialog</name>
    <message>
        <source>No answer on %1.</source>
        <translation>%1 无应答。</translation>
    </message>
    <message>
        <source>The device %1 is not there (yet). Plug in the programming cable, then try again.</source>
        <translation>设备 %1 (尚)不存在。请插上写频线后再试。</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>向对讲机写入数据</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>No serial port was found. Connect the programming cable, or choose a port with Communication Port.</source>
        <translation>未找到串口。请连接写频线，或在“通信端口”中选择端口。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>检测连接。重试或取消？</translation>
    </message>
    <message>
        <source>K39</source>
        <translation>K39</translation>
    </message>
    <message>
        <source>Reading completed!</source>
        <translation>成功读完！</translation>
    </message>
    <message>
        <source>Writing completed!</source>
        <translation>成功写完！</translation>
    </message>
    <message>
        <source>No backup of this read was saved: %1</source>
        <translation>本次读频的备份未能保存：%1</translation>
    </message>
    <message>
        <source>Read the radio back and check it after writing</source>
        <translation>写入后读回对讲机并校验</translation>
    </message>
    <message>
        <source>The radio was read back and holds every written row.</source>
        <translation>已读回对讲机，所有写入行均正确。</translation>
    </message>
    <message>
        <source>Read every block twice and compare the readings</source>
        <translation>每个数据块读两次，并校验两次读数一致</translation>
    </message>
    <message>
        <source>The memory was read twice and every block read the same.</source>
        <translation>存储器已读两次，每个数据块两次读数一致。</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>读频(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>端口：%1</translation>
    </message>
    <message>
        <source>Keep this radio&apos;s tuning</source>
        <translation>保留本机调试值</translation>
    </message>
    <message>
        <source>The radio&apos;s own tuning was kept.</source>
        <translation>保留了对讲机自己的调试值。</translation>
    </message>
    <message>
        <source>Its previous memory is kept in %1.</source>
        <translation>它原有的数据保存在 %1。</translation>
    </message>
    <message>
        <source>The write was not recorded: %1</source>
        <translation>本次写频未能记录：%1</translation>
    </message>
</context>
<context>
    <name>k39::PortError</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>k39::CloneExchange</name>
    <message>
        <source>Completion percentage</source>
        <translation>完成进度</translation>
    </message>
    <message>
        <source>the port is closed</source>
        <translation>端口已关闭</translation>
    </message>
    <message>
        <source>%1 instead of the acknowledge 0x06</source>
        <translation>收到 %1 而不是确认 0x06</translation>
    </message>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>收到 %1 字节而不是 %2 字节</translation>
    </message>
    <message>
        <source>the wake-up</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>the acknowledge after the handshake</source>
        <translation>握手后的确认</translation>
    </message>
    <message>
        <source>the handshake</source>
        <translation>握手</translation>
    </message>
    <message>
        <source>the write packet for %1</source>
        <translation>%1 的写入数据包</translation>
    </message>
    <message>
        <source>the acknowledge of the block at %1</source>
        <translation>%1 数据块的确认</translation>
    </message>
    <message>
        <source>the read request for %1</source>
        <translation>%1 的读取请求</translation>
    </message>
    <message>
        <source>a reply beginning %1 instead of %2</source>
        <translation>以 %1 开头的回复，而不是 %2</translation>
    </message>
    <message>
        <source>the block at %1</source>
        <translation>位于 %1 的数据块</translation>
    </message>
</context>
<context>
    <name>k39::RadioOperation</name>
    <message>
        <source>The radio now holds a mix of old and new data: write it again.</source>
        <translation>对讲机现在存有新旧混合的数据：请重新写入。</translation>
    </message>
    <message>
        <source>The radio&apos;s answers on %1 were out of step during the write, so a block may not have been written: read the radio back to check it, or write it again.</source>
        <translation>%1 上写入时对讲机的应答错位，可能有数据块未写入：请读回对讲机校验，或重新写入。</translation>
    </message>
    <message>
        <source>The radio was written but could not be read back to check it.</source>
        <translation>已写入对讲机，但无法读回校验。</translation>
    </message>
    <message>
        <source>No backup of the radio on %1 could be saved: %2</source>
        <translation>%1 上对讲机的备份未能保存：%2</translation>
    </message>
    <message>
        <source>The radio&apos;s memory is read before the write, so nothing was written.</source>
        <translation>写频前需先读出对讲机的数据，因此没有写入任何内容。</translation>
    </message>
    <message>
        <source>The write to the radio on %1 was stopped before anything was written.</source>
        <translation>%1 上对讲机的写频在写入任何内容之前已停止。</translation>
    </message>
    <message>
        <source>The write to the radio on %1 was stopped halfway.</source>
        <translation>%1 上对讲机的写频在中途被停止。</translation>
    </message>
</context>
<context>
    <name>k39::CloneFailure</name>
    <message>
        <source>No answer from the radio on %1 to %2.</source>
        <translation>%1 上的对讲机没有应答%2。</translation>
    </message>
    <message>
        <source>Wrong answer from the radio on %1 to %2: %3.</source>
        <translation>%1 上的对讲机对%2的应答错误：%3。</translation>
    </message>
    <message>
        <source>The link to the radio on %1 was lost: %2.</source>
        <translation>与 %1 上对讲机的连接已断开：%2。</translation>
    </message>
    <message>
        <source>The line on %1 is busy with something that is not the radio: bytes that answer nothing keep coming while %2 is awaited.</source>
        <translation>%1 上的线路被对讲机以外的设备占用：等待%2时不断收到无关字节。</translation>
    </message>
    <message>
        <source>The exchange on %1 did not end within %2 seconds, the longest it can take with every resend; the line may be busy with something that is not the radio (at %3).</source>
        <translation>%1 上的通信未在 %2 秒内结束（含全部重发的最长时间）；线路可能被对讲机以外的设备占用（在%3）。</translation>
    </message>
    <message>
        <source>The radio on %1 gave %2 different readings of %3 and no two agreed: the line corrupts bytes.</source>
        <translation>%1 上的对讲机对%3给出 %2 次不同的读数，没有两次一致：线路损坏了数据。</translation>
    </message>
</context>
<context>
    <name>k39::SerialPortLink</name>
    <message>
        <source>The port %1 cannot be opened: %2.</source>
        <translation>无法打开端口 %1：%2。</translation>
    </message>
    <message>
        <source>To use serial ports, add your user to the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <translation>要使用串口，请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER）并重新登录。</translation>
    </message>
    <message>
        <source>Close any other program that uses the port, or ask the administrator for access to it.</source>
        <translation>请关闭正在使用该端口的其他程序，或向管理员申请访问权限。</translation>
    </message>
    <message>
        <source>the device hung up or was unplugged</source>
        <translation>设备已挂断或被拔出</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program. Close that program, or choose another port.</source>
        <translation>端口 %1 正被其他程序使用。请关闭该程序，或选择其他端口。</translation>
    </message>
</context>
<context>
    <name>k39::PortNames</name>
    <message>
        <source>&quot;%1&quot; is not a serial port: give COM followed by a number from 1 to 255.</source>
        <translation>“%1”不是串口：请输入 COM 加 1 到 255 的数字。</translation>
    </message>
    <message>
        <source>There is no device %1.</source>
        <translation>设备 %1 不存在。</translation>
    </message>
    <message>
        <source>No serial port is given.</source>
        <translation>没有给出串口。</translation>
    </message>
</context>
<context>
    <name>k39::PortDialog</name>
    <message>
        <source>Communication Port</source>
        <translation>通信端口</translation>
    </message>
    <message>
        <source>COMM</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The port stays %1.</source>
        <translation>端口仍为 %1。</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>测试连接(&amp;T)</translation>
    </message>
    <message>
        <source>New cable found: %1</source>
        <translation>发现新写频线：%1</translation>
    </message>
    <message>
        <source>%1 was unplugged.</source>
        <translation>%1 已被拔出。</translation>
    </message>
    <message>
        <source>Calling the radio on %1…</source>
        <translation>正在 %1 上呼叫对讲机…</translation>
    </message>
</context>
<context>
    <name>k39::main</name>
    <message>
        <source>Start with the serial port NAME.</source>
        <translation>以串口 NAME 启动。</translation>
    </message>
    <message>
        <source>The argument &quot;%1&quot; is not valid UTF-8 text, and k39 can use only file names that are: rename the file.</source>
        <translation>参数“%1”不是有效的 UTF-8 文本，k39 只能使用这样的文件名：请重命名该文件。</translation>
    </message>
</context>
<context>
    <name>k39::ReadBackups</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in (HOME is not set to an absolute path).</source>
        <translation>没有可保存它的数据文件夹（HOME 未设为绝对路径）。</translation>
    </message>
</context>
<context>
    <name>k39::ListPlacementDialog</name>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>The list&apos;s Locations run from %1 to %2; the radio&apos;s channels are 1 to 16. Which rows go into the channels?</source>
        <translation>列表的 Location 从 %1 到 %2；对讲机的信道为 1 至 16。哪些行放入信道？</translation>
    </message>
    <message>
        <source>By Location: the rows of Locations 1 to 16</source>
        <translation>按 Location：Location 为 1 至 16 的行</translation>
    </message>
    <message>
        <source>The first rows that fit, from channel 1 on</source>
        <translation>最先能放入的行，从信道 1 起</translation>
    </message>
    <message>
        <source>The rows of these Locations, from channel 1 on:</source>
        <translation>这些 Location 的行，从信道 1 起：</translation>
    </message>
</context>
<context>
    <name>k39::VerifyAndMend</name>
    <message>
        <source>1 row was written again.</source>
        <translation>已重写 1 行。</translation>
    </message>
    <message>
        <source>%1 rows were written again.</source>
        <translation>已重写 %1 行。</translation>
    </message>
    <message>
        <source>The radio on %1 holds other values than were written, also when read again after writing them again: %2.</source>
        <translation>%1 上的对讲机存有与写入不同的值，重写后再次读取仍然如此：%2。</translation>
    </message>
</context>
<context>
    <name>k39::sheet</name>
    <message>
        <source>Receive only</source>
        <translation>仅接收</translation>
    </message>
    <message>
        <source>%1-%2 MHz</source>
        <translation>%1-%2 MHz</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>VOX level</source>
        <translation>VOX 等级</translation>
    </message>
    <message>
        <source>Voice prompt</source>
        <translation>语音提示</translation>
    </message>
    <message>
        <source>PF1 key</source>
        <translation>PF1 键</translation>
    </message>
    <message>
        <source>PF2 key</source>
        <translation>PF2 键</translation>
    </message>
    <message>
        <source>Priority scan</source>
        <translation>优先扫描</translation>
    </message>
    <message>
        <source>Priority channel</source>
        <translation>优先信道</translation>
    </message>
    <message>
        <source>Scan revert channel</source>
        <translation>扫描返回信道</translation>
    </message>
    <message>
        <source>Read from the radio</source>
        <translation>从对讲机读取</translation>
    </message>
    <message>
        <source>Channel sheet</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>文字信息</translation>
    </message>
    <message>
        <source>Cannot write the channel sheet %1: %2.</source>
        <translation>无法写入信道表 %1：%2。</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>无法绘制页面</translation>
    </message>
</context>
<context>
    <name>k39::meanings</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Key lock</source>
        <translation>键盘锁</translation>
    </message>
    <message>
        <source>Key lock with backup</source>
        <translation>键盘锁（带备份）</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>Momentary monitor</source>
        <translation>瞬时监听</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Scan with temporary delete</source>
        <translation>扫描（临时删除）</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>电池电量</translation>
    </message>
    <message>
        <source>Squelch off</source>
        <translation>静噪关闭</translation>
    </message>
    <message>
        <source>Momentary squelch off</source>
        <translation>瞬时静噪关闭</translation>
    </message>
    <message>
        <source>Temporary delete</source>
        <translation>临时删除</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>选定</translation>
    </message>
    <message>
        <source>Selected + current</source>
        <translation>选定 + 当前</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>Priority + current</source>
        <translation>优先 + 当前</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>k39::PrintCommands</name>
    <message>
        <source>Print(&amp;P)…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Export PDF(&amp;D)…</source>
        <translation>导出 PDF(&amp;D)…</translation>
    </message>
    <message>
        <source>The printer %1 could not be started; nothing was printed.</source>
        <translation>无法启动打印机 %1，没有打印任何内容。</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>k39::SheetDialogs</name>
    <message>
        <source>Channel sheet</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>Text printed under the title (customer, fleet, notes):</source>
        <translation>印在标题下的文字（客户、车队、备注）：</translation>
    </message>
</context>
<context>
    <name>k39::licence</name>
    <message>
        <source>409 MHz public band</source>
        <translation>409 MHz 公众对讲频段</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Low power on this radio may exceed 0.5 W: check your own radio&apos;s output power.</source>
        <translation>本机的低功率可能超过 0.5 W：请自行核实电台的输出功率。</translation>
    </message>
    <message>
        <source>%1 channel %2 allows low transmit power only.</source>
        <translation>%1 第 %2 信道只允许低发射功率。</translation>
    </message>
    <message>
        <source>%1 channel %2 allows narrow bandwidth only.</source>
        <translation>%1 第 %2 信道只允许窄带。</translation>
    </message>
    <message>
        <source>%1 channel %2 transmits on its receive frequency only.</source>
        <translation>%1 第 %2 信道只能在其接收频率上发射。</translation>
    </message>
    <message>
        <source>Transmitting on %1 MHz this way is %2, which needs a licence.</source>
        <translation>以这种方式在 %1 MHz 发射属于 %2，需要执照。</translation>
    </message>
    <message>
        <source>The transmit frequency %1 MHz is in none of the licence-free services of %2 and outside its amateur band (%3-%4 MHz): transmitting on it needs a licence.</source>
        <translation>发射频率 %1 MHz 不属于%2的任何免执照业务，也不在其业余频段（%3-%4 MHz）内：在该频率发射需要执照。</translation>
    </message>
</context>
<context>
    <name>k39::LicenceRegionMenu</name>
    <message>
        <source>View(&amp;W)</source>
        <translation>查看(&amp;W)</translation>
    </message>
    <message>
        <source>Licence Hints</source>
        <translation>执照提示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Europe (PMR446)</source>
        <translation>欧洲 (PMR446)</translation>
    </message>
    <message>
        <source>USA (FRS, GMRS)</source>
        <translation>美国 (FRS, GMRS)</translation>
    </message>
    <message>
        <source>China (409 MHz public band)</source>
        <translation>中国 (409 MHz 公众对讲频段)</translation>
    </message>
</context>
<context>
    <name>k39::ImportPreviewDialog</name>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>What %1 does to the channels (changed rows are marked *):</source>
        <translation>%1 对信道的改动（有改动的行标有 *）：</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>After the import</source>
        <translation>导入后</translation>
    </message>
    <message>
        <source>Replace the channel list</source>
        <translation>替换信道列表</translation>
    </message>
    <message>
        <source>Add to the empty channels</source>
        <translation>加到空信道中</translation>
    </message>
    <message>
        <source>No channel of the list finds an empty channel.</source>
        <translation>列表中没有信道能找到空信道。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>k39::Diagnosis</name>
    <message>
        <source>Nothing answers on %1.</source>
        <translation>%1 上没有应答。</translation>
    </message>
    <message>
        <source>Is the radio switched on, with its volume/power knob turned up? Most often the plug is not pushed fully home: reseat it firmly and try again.</source>
        <translation>对讲机是否已开机、音量/电源旋钮是否已打开？最常见的原因是插头没有插到底：请重新插紧后再试。</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not the radio&apos;s answer (%2).</source>
        <translation>%1 上收到了数据，但不是对讲机的应答（%2）。</translation>
    </message>
    <message>
        <source>Another device may be on this port, or the cable&apos;s chip is a clone at the wrong speed: choose another port or another cable.</source>
        <translation>该端口上可能是其他设备，或者写频线的芯片是以错误速率工作的仿制品：请换一个端口或换一根写频线。</translation>
    </message>
    <message>
        <source>The connection on %1 was lost: %2.</source>
        <translation>%1 上的连接已断开：%2。</translation>
    </message>
    <message>
        <source>Plug the cable in again, check that it stays seated, and try again.</source>
        <translation>请重新插好写频线，确认插牢后再试。</translation>
    </message>
    <message>
        <source>The radio answers on %1.</source>
        <translation>对讲机在 %1 上有应答。</translation>
    </message>
    <message>
        <source>Every byte sent on %1 comes back: the cable echoes, or this port is not the radio&apos;s.</source>
        <translation>在 %1 上发出的每个字节都被原样送回：写频线有回显，或者这个端口不是对讲机的。</translation>
    </message>
    <message>
        <source>Use a programming cable made for this radio, or choose another port.</source>
        <translation>请使用适用于本对讲机的写频线，或换一个端口。</translation>
    </message>
    <message>
        <source>first bytes: %1</source>
        <translation>最先收到的字节：%1</translation>
    </message>
    <message>
        <source>The radio on %1 woke up but did not finish the handshake (bytes: %2).</source>
        <translation>%1 上的对讲机已唤醒，但没有完成握手（收到的字节：%2）。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Switch the radio off and on, reseat the plug, and try again.</source>
        <translation>请将对讲机关机再开机，重新插好插头后再试。</translation>
    </message>
    <message>
        <source>The radio on %1 answered, then stopped part-way.</source>
        <translation>%1 上的对讲机起初有应答，中途停止了。</translation>
    </message>
    <message>
        <source>Keep the plug pushed fully home and the battery charged, and try again.</source>
        <translation>请保持插头插到底、电池电量充足，然后再试。</translation>
    </message>
    <message>
        <source>bytes that answer nothing keep coming</source>
        <translation>不断收到无关的字节</translation>
    </message>
    <message>
        <source>The line on %1 corrupts bytes.</source>
        <translation>%1 上的线路传输出错。</translation>
    </message>
    <message>
        <source>Reseat the plug and try again; if it stays so, try another cable.</source>
        <translation>请重新插好插头再试；如果仍然如此，请换一根写频线。</translation>
    </message>
    <message>
        <source>No serial port was found.</source>
        <translation>没有找到串口。</translation>
    </message>
    <message>
        <source>Plug in the programming cable (it shows up as a new port), then try again.</source>
        <translation>请插上写频线（它会显示为一个新端口），然后再试。</translation>
    </message>
    <message>
        <source>The cable&apos;s port vanished: brltty (a braille display service) took the %1 cable.</source>
        <translation>写频线的端口消失了：brltty（盲文显示器服务）占用了 %1 写频线。</translation>
    </message>
    <message>
        <source>Without a braille display, remove it (sudo apt remove brltty), then plug the cable in again.</source>
        <translation>如果不使用盲文显示器，请卸载它（sudo apt remove brltty），然后重新插上写频线。</translation>
    </message>
    <message>
        <source>%1 does not exist: was the cable unplugged?</source>
        <translation>%1 不存在：写频线是否已拔出？</translation>
    </message>
    <message>
        <source>No serial port exists now: plug the cable in and try again.</source>
        <translation>现在没有任何串口：请插上写频线后再试。</translation>
    </message>
    <message>
        <source>Ports now: %1. Plug the cable in, or choose one of these.</source>
        <translation>现有端口：%1。请插上写频线，或选择其中一个。</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2, which %3 joined after this login.</source>
        <translation>%1 属于 %2 组，而 %3 是在本次登录之后才加入该组的。</translation>
    </message>
    <message>
        <source>Log out and in again (or restart the computer) so that the new group takes effect.</source>
        <translation>请注销后重新登录（或重启电脑），使新的组生效。</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group %2, and %3 is not in it.</source>
        <translation>无权打开 %1：它属于 %2 组，而 %3 不在该组中。</translation>
    </message>
    <message>
        <source>Run: sudo usermod -aG %1 $USER, then log out and in again (a new login is needed).</source>
        <translation>请运行：sudo usermod -aG %1 $USER，然后注销并重新登录（需要重新登录）。</translation>
    </message>
    <message>
        <source>You may not open %1.</source>
        <translation>无权打开 %1。</translation>
    </message>
    <message>
        <source>Ask the administrator for access to it.</source>
        <translation>请向管理员申请访问权限。</translation>
    </message>
    <message>
        <source>ModemManager takes new serial ports: stop it (sudo systemctl stop ModemManager) or install k39&apos;s udev rule, then try again.</source>
        <translation>ModemManager 会占用新的串口：请停止它（sudo systemctl stop ModemManager）或安装 k39 的 udev 规则，然后再试。</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2.</source>
        <translation>%1 正被其他程序占用：%2。</translation>
    </message>
    <message>
        <source>Close that program (or finish its work), then try again.</source>
        <translation>请关闭该程序（或等它完成工作），然后再试。</translation>
    </message>
    <message>
        <source>%1 is in use by another program, probably ModemManager.</source>
        <translation>%1 正被其他程序占用，可能是 ModemManager。</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 正被其他程序占用。</translation>
    </message>
    <message>
        <source>Close the program that uses it (a terminal program, another k39), then try again.</source>
        <translation>请关闭使用它的程序（终端程序、另一个 k39），然后再试。</translation>
    </message>
    <message>
        <source>The system lists %1, but its driver does not work with the cable (&quot;%2&quot;).</source>
        <translation>系统列出了 %1，但其驱动程序无法使用这根写频线（“%2”）。</translation>
    </message>
    <message>
        <source>This is how a counterfeit PL2303 chip shows: use a cable with another chip, or the chip maker&apos;s older driver.</source>
        <translation>仿冒的 PL2303 芯片就是这样表现的：请换用其他芯片的写频线，或使用芯片厂商的旧版驱动。</translation>
    </message>
    <message>
        <source>Unplug the cable, plug it in again, and try again.</source>
        <translation>请拔下写频线，重新插上后再试。</translation>
    </message>
</context>
<context>
    <name>k39::PortList</name>
    <message>
        <source>USB serial</source>
        <translation>USB 串口</translation>
    </message>
    <message>
        <source>on-board</source>
        <translation>主板串口</translation>
    </message>
</context>
<context>
    <name>k39::ProgrammingRecord</name>
    <message>
        <source>there is no data folder</source>
        <translation>没有数据文件夹</translation>
    </message>
    <message>
        <source>cannot make its folder</source>
        <translation>无法创建它的文件夹</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>另一个程序锁定了它</translation>
    </message>
</context>
<context>
    <name>k39::ManyRadiosDialog</name>
    <message>
        <source>Program Many Radios</source>
        <translation>批量写频</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Keep each radio&apos;s own tuning</source>
        <translation>保留每台对讲机自己的调试值</translation>
    </message>
    <message>
        <source>Keep each radio&apos;s previous memory as a backup</source>
        <translation>备份每台对讲机原有的数据</translation>
    </message>
    <message>
        <source>Start by itself when a radio answers</source>
        <translation>对讲机应答时自动开始</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>未找到串口。</translation>
    </message>
    <message>
        <source>K39</source>
        <translation>K39</translation>
    </message>
    <message>
        <source>Choose at least one port to write to.</source>
        <translation>请至少选择一个要写入的端口。</translation>
    </message>
    <message>
        <source>not recorded: %1</source>
        <translation>未记录：%1</translation>
    </message>
    <message>
        <source>Done: %1   Failed: %2</source>
        <translation>完成：%1   失败：%2</translation>
    </message>
    <message>
        <source>Time per unit: %1 s</source>
        <translation>每台用时：%1 秒</translation>
    </message>
    <message>
        <source>&amp;Other port:</source>
        <translation>其他端口(&amp;O)：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>k39::ManyRadiosWriter</name>
    <message>
        <source>stopped before writing</source>
        <translation>写入前已停止</translation>
    </message>
    <message>
        <source>stopped halfway</source>
        <translation>中途停止</translation>
    </message>
    <message>
        <source>waiting for a radio</source>
        <translation>等待对讲机</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>校验通过</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>connect the next radio</source>
        <translation>请连接下一台对讲机</translation>
    </message>
    <message>
        <source>reading %1 %</source>
        <translation>读出 %1 %</translation>
    </message>
    <message>
        <source>writing %1 %</source>
        <translation>写入 %1 %</translation>
    </message>
    <message>
        <source>checking %1 %</source>
        <translation>校验 %1 %</translation>
    </message>
</context>
<context>
    <name>k39::FileCommands</name>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
</context>
<context>
    <name>k39::RecentFiles</name>
    <message>
        <source>Recent Files(&amp;F)</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
</context>
<context>
    <name>k39::WindowStatusBar</name>
    <message>
        <source>Band: %1</source>
        <translation>频段：%1</translation>
    </message>
    <message>
        <source>Port: none</source>
        <translation>端口：无</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>端口：%1</translation>
    </message>
</context>
<context>
    <name>k39::FillFrequenciesDialog</name>
    <message>
        <source>Fill Frequencies</source>
        <translation>填充频率</translation>
    </message>
    <message>
        <source>12.5 kHz</source>
        <translation>12.5 kHz</translation>
    </message>
    <message>
        <source>25 kHz</source>
        <translation>25 kHz</translation>
    </message>
    <message>
        <source>Other (kHz)</source>
        <translation>其他（kHz）</translation>
    </message>
    <message>
        <source>First receive frequency (MHz):</source>
        <translation>起始接收频率（MHz）：</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步进：</translation>
    </message>
    <message>
        <source>The selected channels get receive frequencies from the first one on; transmit follows receive, a channel with an offset keeps it.</source>
        <translation>所选信道从起始频率起依次取得接收频率；发射频率跟随接收频率，有差频的信道保持差频。</translation>
    </message>
    <message>
        <source>Type the step in kHz, for example 6.25.</source>
        <translation>请输入以 kHz 为单位的步进，例如 6.25。</translation>
    </message>
    <message>
        <source>Type a frequency of the band %1-%2MHz.</source>
        <translation>请输入频段 %1-%2MHz 内的频率。</translation>
    </message>
</context>
<context>
    <name>k39::RowCommands</name>
    <message>
        <source>Insert Channel(&amp;I)</source>
        <translation>插入信道(&amp;I)</translation>
    </message>
    <message>
        <source>Delete Channel(&amp;L)</source>
        <translation>删除信道(&amp;L)</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Sort Channels by Receive Frequency</source>
        <translation>按接收频率排序信道</translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation>向下填充</translation>
    </message>
    <message>
        <source>Fill Frequencies…</source>
        <translation>填充频率…</translation>
    </message>
    <message>
        <source>Channel 16 is in use: no channel can be inserted. Delete or move channel 16 first.</source>
        <translation>信道 16 已使用，无法插入信道。请先删除或移动信道 16。</translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation>插入信道</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>删除信道</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>移动信道</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>排序信道</translation>
    </message>
    <message>
        <source>Fill Frequencies</source>
        <translation>填充频率</translation>
    </message>
</context>
<context>
    <name>k39::SetCommands</name>
    <message>
        <source>New From</source>
        <translation>从信道组新建</translation>
    </message>
    <message>
        <source>My Sets</source>
        <translation>我的信道组</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>（暂无）</translation>
    </message>
    <message>
        <source>Open My Sets Folder</source>
        <translation>打开我的信道组文件夹</translation>
    </message>
    <message>
        <source>No band of the radio holds these channels.</source>
        <translation>对讲机没有能容纳这些信道的频段。</translation>
    </message>
    <message>
        <source>Needs the band %1.</source>
        <translation>需要频段 %1。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>The channel set %1 could not be read; the channels are as they were.</source>
        <translation>无法读取信道组 %1；信道保持原样。</translation>
    </message>
    <message>
        <source>New From %1</source>
        <translation>从 %1 新建</translation>
    </message>
</context>
</TS>
