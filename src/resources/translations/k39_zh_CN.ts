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
</TS>
