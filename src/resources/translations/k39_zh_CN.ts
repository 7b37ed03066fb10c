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
</context>
<context>
    <name>k39::MainWindow</name>
    <message>
        <source>Channel Edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选功能</translation>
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
</context>
<context>
    <name>k39::cli</name>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Creates and shows the radio's data files.</source>
        <translation>创建和显示电台的数据文件。</translation>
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
        <source>Cannot create a temporary directory: %1</source>
        <translation>无法创建临时目录：%1</translation>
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
</TS>
