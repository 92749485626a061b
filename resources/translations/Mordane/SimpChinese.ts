<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDataFolder</name>
    <message>
        <source>The data folder %1 is no longer the one this restore locked (it was renamed or replaced meanwhile); nothing was restored</source>
        <translation>数据文件夹 %1 已不再是本次恢复所锁定的文件夹（其间已被重命名或替换）；未恢复任何数据</translation>
    </message>
    <message>
        <source>The restore cannot reach the folders it holds open: the system does not show the program&apos;s open folders under /proc/self/fd (is /proc mounted?)</source>
        <translation>恢复程序无法访问其打开的文件夹：系统未在 /proc/self/fd 下显示程序打开的文件夹（/proc 是否已挂载？）</translation>
    </message>
</context>
<context>
    <name>CRegularFile</name>
    <message>
        <source>a hard link</source>
        <translation>硬链接</translation>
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
    <message>
        <source>%1: cannot be created</source>
        <translation>%1：无法创建</translation>
    </message>
    <message>
        <source>%1: another restore of this user is running</source>
        <translation>%1：该用户的另一项恢复正在运行</translation>
    </message>
    <message>
        <source>%1: a copy of a restore&apos;s work folder (its journal was written for other folders); it is not rolled back and its files are kept there</source>
        <translation>%1：某次恢复的工作文件夹的副本（其日志是为其他文件夹写的）；不会回滚，其文件保留在那里</translation>
    </message>
    <message>
        <source>%1: an earlier restore could not be rolled back; its files are kept there</source>
        <translation>%1：先前的一次恢复无法回滚；其文件保留在那里</translation>
    </message>
    <message>
        <source>%1 is in the middle of a restore that was cut off (its mark %2 is there; its old files were kept in %3); nothing is restored over it</source>
        <translation>%1 正处于一次被中断的恢复之中（其标记 %2 仍在；其旧文件保存在 %3 中）；不会在其上进行恢复</translation>
    </message>
    <message>
        <source>%1 holds files moved aside by a restore whose journal is gone; they are kept there and nothing is restored</source>
        <translation>%1 中有被某次恢复移开的文件，而该恢复的日志已不存在；这些文件保留在那里，不进行任何恢复</translation>
    </message>
    <message>
        <source>; not every file is back yet: the rest is kept in %1</source>
        <translation>；尚未全部文件都已还原：其余文件保存在 %1 中</translation>
    </message>
    <message>
        <source>its journal %1 cannot be read back</source>
        <translation>无法读回其日志 %1</translation>
    </message>
    <message>
        <source>the swap could not be recorded as done: %1</source>
        <translation>无法将替换记录为已完成：%1</translation>
    </message>
    <message>
        <source>%1: a link in the place of the folder; nothing is written through it</source>
        <translation>%1：文件夹所在位置是一个链接；不会通过它写入任何内容</translation>
    </message>
    <message>
        <source>%1: a link in the place of the folder, or it cannot be opened; nothing is written through it</source>
        <translation>%1：文件夹所在位置是一个链接，或无法打开该文件夹；不会通过它写入任何内容</translation>
    </message>
    <message>
        <source>%1: cannot be moved aside</source>
        <translation>%1：无法移开</translation>
    </message>
    <message>
        <source>%1: cannot be replaced</source>
        <translation>%1：无法替换</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off before it was done and has been rolled back: the data of %1 is as it was before the restore.</source>
        <translation>%1 的数据恢复在完成前被中断，已回滚：%1 的数据与恢复前相同。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off once every restored file was in place and has been finished: the data of %1 is the restored data.</source>
        <translation>%1 的数据恢复在所有恢复的文件都已就位后被中断，已完成：%1 的数据即恢复后的数据。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off before it changed anything: the data of %1 is as it was before the restore.</source>
        <translation>%1 的数据恢复在更改任何内容之前被中断：%1 的数据与恢复前相同。</translation>
    </message>
    <message>
        <source>the restore&apos;s mark %1 is still there</source>
        <translation>恢复的标记 %1 仍然存在</translation>
    </message>
    <message>
        <source>new files are still waiting in %1</source>
        <translation>新文件仍在 %1 中等待</translation>
    </message>
    <message>
        <source>these new files are not in place: %1</source>
        <translation>以下新文件未就位：%1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; nothing is written through it</source>
        <translation>%1 是符号链接；不会通过它写入任何内容</translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation>参数太少</translation>
    </message>
    <message>
        <source>the data folder is not a user folder of this program</source>
        <translation>该数据文件夹不是本程序的用户文件夹</translation>
    </message>
    <message>
        <source>the program name is not this program&apos;s</source>
        <translation>程序名不是本程序的名称</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>备份文件夹不存在</translation>
    </message>
    <message>
        <source>the backup folder is the user folder or overlaps it</source>
        <translation>备份文件夹就是用户文件夹或与其重叠</translation>
    </message>
    <message>
        <source>the user folder %1 was replaced while the restore ran, and the folder the restore changed was removed; nothing was restored into it</source>
        <translation>恢复期间用户文件夹 %1 被替换，恢复所更改的文件夹已被删除；未向其中恢复任何数据</translation>
    </message>
    <message>
        <source>the user folder %1 was renamed or replaced while the restore ran; the folder the restore changed, now %2, is given its old files back</source>
        <translation>恢复期间用户文件夹 %1 被重命名或替换；恢复所更改的文件夹（现为 %2）已取回其原有文件</translation>
    </message>
    <message>
        <source>A restore of the data of %1 from %2 was cut off and did not take place: the data of %1 is as it was before the restore.</source>
        <translation>从 %2 恢复 %1 的数据被中断，未能进行：%1 的数据与恢复前相同。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off once every restored file was in place, but the user folder it restored was renamed or replaced meanwhile: %2 is not the restored data.</source>
        <translation>%1 的数据恢复在所有恢复的文件就位后被中断，但其恢复到的用户文件夹在此期间被重命名或替换：%2 不是恢复后的数据。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 that did not end was rolled back, but these old files of %1 were found neither in place nor in the restore&apos;s work folder and are lost: %2. The rest of the old data of %1 is back in place.</source>
        <translation>%1 的一次未结束的数据恢复已回滚，但 %1 的以下旧文件既不在原位，也不在恢复的工作文件夹中，已丢失：%2。%1 的其余旧数据已回到原位。</translation>
    </message>
</context>
<context>
    <name>CRestoreJournal</name>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
</context>
<context>
    <name>CRestoreOutcome</name>
    <message>
        <source>another account&apos;s file</source>
        <translation>其他账户的文件</translation>
    </message>
    <message>
        <source>not the text of an outcome</source>
        <translation>不是结果的文本</translation>
    </message>
    <message>
        <source>The file %1 in the place of the restore&apos;s outcome cannot be read as one (%2); it is left where it is.</source>
        <translation>恢复结果位置上的文件 %1 无法作为恢复结果读取（%2）；它保留在原处。</translation>
    </message>
    <message>
        <source>The file %1 in the place of the restore&apos;s outcome cannot be read as one (%2); it was moved to %3.</source>
        <translation>恢复结果位置上的文件 %1 无法作为恢复结果读取（%2）；它已被移至 %3。</translation>
    </message>
    <message>
        <source>An earlier outcome of a restore, too long to be shown, is kept in %1.</source>
        <translation>先前一次恢复的结果过长无法显示，保存在 %1 中。</translation>
    </message>
    <message>
        <source>(Shortened; the whole text is in %1.)</source>
        <translation>（已缩短；完整文本在 %1 中。）</translation>
    </message>
    <message>
        <source>(Shortened; the whole text is kept in %1.)</source>
        <translation>（已缩短；完整文本保存在 %1 中。）</translation>
    </message>
    <message>
        <source>Only the newest %1 files set aside there are kept; the oldest was removed to make room.</source>
        <translation>那里只保留最新移出的 %1 个文件；最早的一个已被删除，以腾出位置。</translation>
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
    <message>
        <source>The data folder this restore locked is no longer %1 (it was renamed or replaced meanwhile): the restored data is not the data there.</source>
        <translation>此次恢复锁定的数据文件夹已不再是 %1（在此期间被重命名或替换）：恢复后的数据不是那里的数据。</translation>
    </message>
    <message>
        <source>The data of %1 was restored from %2 into its user folder, which was removed meanwhile; %3 is another folder and not the restored data.</source>
        <translation>%1 的数据已从 %2 恢复到其用户文件夹中，但该文件夹在此期间已被删除；%3 是另一个文件夹，不是恢复后的数据。</translation>
    </message>
    <message>
        <source>The data of %1 was restored from %2 into its user folder, which was renamed or replaced meanwhile and is now %3; %4 is another folder and not the restored data.</source>
        <translation>%1 的数据已从 %2 恢复到其用户文件夹中，该文件夹在此期间被重命名或替换，现为 %3；%4 是另一个文件夹，不是恢复后的数据。</translation>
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
