<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>正在退出</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>Halvern Cloud ID</source>
        <translation>Halvern 云 ID</translation>
    </message>
</context>
</TS>
