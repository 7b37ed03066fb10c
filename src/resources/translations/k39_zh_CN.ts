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
</TS>
