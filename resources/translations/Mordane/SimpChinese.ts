<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDataFolder</name>
    <message>
        <source>The data folder %1 is no longer the one this restore locked (it was renamed or replaced meanwhile); nothing was restored</source>
        <translation>数据文件夹 %1 已不再是本次恢复所锁定的文件夹（其间已被重命名或替换）；未恢复任何数据</translation>
    </message>
</context>
<context>
    <name>CRestoreJob</name>
    <message>
        <source>%1 holds no backup</source>
        <translation>%1 中没有备份</translation>
    </message>
    <message>
        <source>%1 holds files whose names differ only in case: %2</source>
        <translation>%1 中有仅大小写不同的同名文件：%2</translation>
    </message>
    <message>
        <source>%1 holds names the program cannot use (line breaks, control characters, not UTF-8): %2</source>
        <translation>%1 中有程序无法使用的名称（换行符、控制字符、非 UTF-8）：%2</translation>
    </message>
</context>
<context>
    <name>Quillon</name>
    <message>
        <source>Data is recovering, please wait a moment</source>
        <translation>正在恢复数据，请稍候</translation>
    </message>
    <message>
        <source>Nothing was restored: %1</source>
        <translation>未恢复任何数据：%1</translation>
    </message>
    <message>
        <source>%1 did not end; nothing was restored</source>
        <translation>%1 未退出，未恢复任何数据</translation>
    </message>
    <message>
        <source>The data could not be restored; the old data is kept: %1</source>
        <translation>数据无法恢复，旧数据已保留：%1</translation>
    </message>
    <message>
        <source>The backup is damaged and was refused; the old data is kept: %1</source>
        <translation>备份已损坏，已拒绝恢复，旧数据已保留：%1</translation>
    </message>
    <message>
        <source>Another restore is running in this program folder; nothing was restored</source>
        <translation>此程序目录中已有恢复正在进行；未恢复任何数据</translation>
    </message>
    <message>
        <source>The restore lock %1 cannot be used (%2); nothing was restored</source>
        <translation>恢复锁文件 %1 无法使用（%2）；未恢复任何数据</translation>
    </message>
    <message>
        <source>The data could not be restored, and these old files are lost (they were removed from the restore&apos;s work folder meanwhile): %1. The rest of the old data is kept: %2</source>
        <translation>数据无法恢复，且以下旧文件已丢失（它们在此期间被从恢复的工作文件夹中删除）：%1。其余旧数据已保留：%2</translation>
    </message>
    <message>
        <source>The data of %1 was restored from %2.</source>
        <translation>%1 的数据已从 %2 恢复。</translation>
    </message>
</context>
<context>
    <name>QuillonClass</name>
    <message>
        <source>Quillon</source>
        <translation>Quillon</translation>
    </message>
</context>
</TS>
