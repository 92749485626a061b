<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>FaceTip</source>
        <translation>人脸提示</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>人脸提示</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>智能分析</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>发布日期：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Halvern Helpline:</source>
        <translation>Halvern服务热线：</translation>
    </message>
</context>
<context>
    <name>CAccountDialog</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CAccountRules</name>
    <message>
        <source>Unknown Error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>用户已存在！</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>该组已存在！</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>用户不存在！</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>该用户为保留用户！</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>该组不存在！</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>该组中存在用户！</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>添加用户成功！</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>添加用户失败！</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>添加组成功！</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>添加组失败！</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>修改用户成功！</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>修改用户失败！</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>修改组成功！</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>修改组失败！</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>修改密码成功！</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>修改密码失败！</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>删除用户成功！</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>删除用户失败！</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>删除组成功！</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>删除组失败！</translation>
    </message>
</context>
<context>
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>请输入分组名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>请输入分组名称！</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>分组名称不能包含英文单引号！</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>分组名称已存在！</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>添加成功！</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Add View</source>
        <translation>添加视图</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>请输入视图名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>请输入视图名称！</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>视图名称不能包含英文单引号！</translation>
    </message>
</context>
<context>
    <name>CAiFaceRightInfoWidget</name>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>全局配置</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>CAlarmGlobalConfigWidget</source>
        <translation>CAlarmGlobalConfigWidget</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>报警发生时开始录像</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>预录：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>报警地址：</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>报警ID：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>记录条数</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>CAlarmInputConfig</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>手机短信</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Normal Close</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC报警</translation>
    </message>
    <message>
        <source>Nothing was saved: this channel has no alarm input.</source>
        <translation>未保存：该通道没有报警输入。</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>报警联动方案</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkPage</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>巡迹</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>CAlarmLinkWidget</source>
        <translation>CAlarmLinkWidget</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>声音路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>自动弹出</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>忽略时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>报警端口</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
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
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>CAlarmOutputConfig</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Nothing was saved: the device reports no alarm output.</source>
        <translation>未保存：设备没有报警输出。</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>CAlarmPeriod</source>
        <translation>布防时间段</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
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
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>begin time bigger than the end time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>视频遮挡：</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>视频遮挡声音文件</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>移动侦测：</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>移动侦测声音文件</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>视频丢失：</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>视频丢失声音文件</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>硬盘满：</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>硬盘满声音文件</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>硬盘错误：</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>硬盘错误声音文件</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部报警：</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>外部报警声音文件</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>联动视频码流：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>CAlarmSoundPlayer</name>
    <message>
        <source>No audio device was found: the sound cannot be played.</source>
        <translation>未找到音频设备，无法播放声音。</translation>
    </message>
    <message>
        <source>No audio device was found: alarm sounds cannot be played.</source>
        <translation>未找到音频设备，无法播放报警声音。</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>区域选择设置</translation>
    </message>
    <message>
        <source>UnSelect</source>
        <translation>取消选择</translation>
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
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>路径名称不能包含英文单引号！</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>请选择文件路径</translation>
    </message>
    <message>
        <source>Database Backup</source>
        <translation>数据库备份</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>备份数据路径：</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>恢复数据路径：</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>录像备份</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>H264转AVI</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>H264录像文件：</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>AVI保存路径：</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>H264录像文件</translation>
    </message>
    <message>
        <source>The backup path must not be the user data folder or lie inside it</source>
        <translation>备份路径不能是用户数据目录或位于其中</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>数据备份成功</translation>
    </message>
    <message>
        <source>Backup failed for: %1</source>
        <translation>备份失败：%1</translation>
    </message>
    <message>
        <source>The recovery path must not be the user data folder or lie inside it</source>
        <translation>恢复路径不能是用户数据目录或位于其中</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>恢复数据需要重启程序，是否立即重启？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The recovery program could not be started: %1</source>
        <translation>无法启动恢复程序：%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>请选择H264格式的录像文件</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>目录不存在</translation>
    </message>
    <message>
        <source>Convert finish</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>The recovery path holds no backup data: %1</source>
        <translation>恢复路径中没有备份数据：%1</translation>
    </message>
    <message>
        <source>The recovery path holds files whose names differ only in case: %1</source>
        <translation>恢复路径中有仅大小写不同的同名文件：%1</translation>
    </message>
    <message>
        <source>The recovery path holds names the program cannot use (line breaks, control characters, not UTF-8): %1</source>
        <translation>恢复路径中有程序无法使用的名称（换行符、控制字符、非 UTF-8）：%1</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Control bus</source>
        <translation>控制总线</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>功率档位：</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>电源状态：</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>功率调节：</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>开机时间：</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>关机时间：</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>温控：</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>运行状态：</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSetWidget</name>
    <message>
        <source>Control bus</source>
        <translation>控制总线</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelNormal</source>
        <translation>通道正常</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定时控制</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ 光控</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>勒克斯</translation>
    </message>
    <message>
        <source>illumination control</source>
        <translation>光照控制</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ 温控</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>temp control</source>
        <translation>温控</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>通道异常</translation>
    </message>
</context>
<context>
    <name>CBallastSetWidget</name>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>获取失败</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>485Abnormal</source>
        <translation>485异常</translation>
    </message>
    <message>
        <source>485Normal</source>
        <translation>485正常</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Batch Upgrade</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>注意：升级期间请勿修改、删除或重启设备！</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>全选IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>全选DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>全选NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>（默认选择在线设备）</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>升级文件路径过长！</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>请选择一个升级文件</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>请选择一个设备</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>CBlurCheckAlarmConfig</source>
        <translation>CBlurCheckAlarmConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Check Frequency</source>
        <translation>检测频率</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
</context>
<context>
    <name>CBoxDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CCameraParamConfig</name>
    <message>
        <source>CCameraParamConfig</source>
        <translation>CCameraParamConfig</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>日夜模式</translation>
    </message>
    <message>
        <source>StarlightInfrared</source>
        <translation>星光红外</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>白光全彩</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>智能变光</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>智能红外</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>日夜调节</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>日夜转换阈值</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>场景模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>视频风格</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>风格1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>风格2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>风格3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>慢快门</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>白天降噪等级</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>夜间降噪等级</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>AGC</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>AE参考值</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>（默认50）</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>AE灵敏度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>NormalMode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>CorridorMode1</source>
        <translation>走廊模式1</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>CorridorMode2</source>
        <translation>走廊模式2</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR-CUT</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>同步切换</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>透雾</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>鱼眼场景</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>鱼眼安装</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>防闪烁</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自动光圈</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>红外交换</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Plate Detect</source>
        <translation>车牌检测</translation>
    </message>
    <message>
        <source>Nothing was saved: the whole device has no image settings.</source>
        <translation>未保存：整个设备没有图像设置。</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>曝光时间必须大于0.1毫秒且小于80毫秒</translation>
    </message>
    <message>
        <source>HandOper1/%1</source>
        <extracomment>A manual shutter time; %1 is the denominator of the fraction of a second.</extracomment>
        <translation>手动 1/%1</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>抓图信息</translation>
    </message>
    <message>
        <source>picture.jpg</source>
        <translation>picture.jpg</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>2015-01-12,01:01:00</source>
        <translation>2015-01-12,01:01:00</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>0*0</source>
        <translation>0*0</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reason&lt;/p&gt;</source>
        <translation>&lt;p&gt;原因&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>CChannelManagerConfig</name>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>CChannelModeConfig</source>
        <translation>CChannelModeConfig</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>虚拟通道</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>网络通道</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>最大回放路数</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>默认回放路数</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>AHDNH</source>
        <translation>AHDNH</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
</context>
<context>
    <name>CChannelNameSet</name>
    <message>
        <source>ChannelName Setting</source>
        <translation>通道名称设置</translation>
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
        <source>The channel name is too long!</source>
        <translation>通道名称过长！</translation>
    </message>
    <message>
        <source>ChannelName%1</source>
        <translation>通道名称%1</translation>
    </message>
</context>
<context>
    <name>CChoiceGroupdlg</name>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Choice Group</source>
        <translation>选择分组</translation>
    </message>
    <message>
        <source>GroupName:</source>
        <translation>分组名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CColorControl</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>SetDefault</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>该时间必须大于0秒</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>未保存：未读取到该设备的设置。请重新打开此页面。</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Video Intelligent Analyse</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source> Get Config %1</source>
        <extracomment>A read of device settings failed; %1 is the reason.</extracomment>
        <translation>获取配置失败（%1）</translation>
    </message>
    <message>
        <source>%1 Get Config %2</source>
        <extracomment>A read of device settings failed; %1 is the settings&apos; area (such as Encode), %2 the reason.</extracomment>
        <translation>%1：获取配置失败（%2）</translation>
    </message>
    <message>
        <source> Save Config Success</source>
        <extracomment>Device settings were saved.</extracomment>
        <translation>配置保存成功</translation>
    </message>
    <message>
        <source>%1 Save Config Success</source>
        <extracomment>Device settings were saved; %1 is their area (such as Encode).</extracomment>
        <translation>%1：配置保存成功</translation>
    </message>
    <message>
        <source> Save Config %1</source>
        <extracomment>Device settings were not saved; %1 is the reason.</extracomment>
        <translation>配置保存失败（%1）</translation>
    </message>
    <message>
        <source>%1 Save Config %2</source>
        <extracomment>Device settings were not saved; %1 is their area (such as Encode), %2 the reason.</extracomment>
        <translation>%1：配置保存失败（%2）</translation>
    </message>
    <message numerus="yes">
        <source>the device sent %n bytes where %1 were expected</source>
        <translation>
            <numerusform>设备发送了%n字节，应为%1字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CConfigShell</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>该页面暂不可用。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDQAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>区域选择设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDQLoginDlg</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>DST Setting</source>
        <translation>夏令时设置</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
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
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>当前方案尚未保存，是否保存？</translation>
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
        <source>New Scheme</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>方案名称：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>SyncWndMode</source>
        <translation>同步窗口模式</translation>
    </message>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>设备ID不存在！请删除此预案并重新添加设备！</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>获取数字通道配置失败。</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>模拟通道</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>已配置轮巡</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>配置失败！设备可能不支持此分割。</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>设置通道失败，请检查通道是否存在。</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>该通道为模拟通道。</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>设置通道失败</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>设备不在线。</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>数字通道无法设置。</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>双击查看消息</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>显示报警提示</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigPanel</name>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>存储配置</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>系统工具</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>通道名称过长</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>UART Config</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>视频检测</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Intelligent Analyse</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>硬盘管理</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>抓图配置</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save ConfigSuccess,Take effect affter reboot device,Whether to restart immediately?</source>
        <extracomment>Device settings were saved and take effect after the device restarts; restart it now?</extracomment>
        <translation>配置保存成功，重启设备后生效。是否立即重启？</translation>
    </message>
</context>
<context>
    <name>CDeviceEditDlg</name>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Hikvision</source>
        <translation>海康</translation>
    </message>
    <message>
        <source>Dahua</source>
        <translation>大华</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>iCatch</source>
        <translation>iCatch</translation>
    </message>
    <message>
        <source>IP/Halvern DDNS</source>
        <translation>IP/Halvern DDNS</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>域名：</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>读取设备信息错误！</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains </source>
        <translation>设备名称不能包含 </translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>序列号格式错误！</translation>
    </message>
    <message>
        <source>Input IP!</source>
        <translation>请输入IP！</translation>
    </message>
    <message>
        <source>IP format is incorrect !</source>
        <translation>IP格式不正确！</translation>
    </message>
    <message>
        <source>The length of the domain name can not be less than 3!</source>
        <translation>域名长度不能少于3个字符！</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>请输入UUID！</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>请输入IPv6地址！</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>设备名称为空！</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>用户名为空！</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>设备已存在！</translation>
    </message>
    <message>
        <source>Port: enter a number from %1 to %2.</source>
        <translation>端口：请输入 %1 到 %2 之间的数字。</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Please select one item in the above!</source>
        <translation>请在上方选择一项！</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>确定要删除这些设备吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>remove device failed, please try again</source>
        <translation>删除设备失败，请重试</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>硬盘状态未知</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>录像状态未知</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>设备已添加到我的云</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>该设备不支持修改IP！</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>手动添加的设备不支持修改IP！</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>总空间</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>剩余空间</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>未录像</translation>
    </message>
    <message>
        <source>Device name can&apos;t be Empty</source>
        <translation>设备名称不能为空</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains </source>
        <translation>设备名称不能包含 </translation>
    </message>
    <message>
        <source>%1: %2. Enter its user name and password with the Edit button of its row.</source>
        <translation>%1：%2。请用该设备所在行的“编辑”按钮输入用户名和密码。</translation>
    </message>
    <message>
        <source>The search found no device that is not added yet.</source>
        <translation>未搜索到尚未添加的设备。</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>同步所有设备的系统时间</translation>
    </message>
    <message>
        <source>Auto Realplay Main Stream</source>
        <translation>自动以主码流预览</translation>
    </message>
    <message>
        <source>Auto Realplay Sub Stream</source>
        <translation>自动以子码流预览</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>同步系统时间</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>全部以主码流打开</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>全部以子码流打开</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>关闭所有通道</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择通道！</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>时间同步</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>配置列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>CDigiChannelCfgPanel</source>
        <translation>数字通道</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>CDigitalChannelConfig</source>
        <translation>CDigitalChannelConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>轮巡时间</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>网络配置列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC日期</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>时区时间</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>A channel holds at most %1 remote configurations.</source>
        <translation>一个通道最多保存%1个远程配置。</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>CDigitalChannelStatusConfig</source>
        <translation>CDigitalChannelStatusConfig</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>超过最大连接数</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>禁止本机IP</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>最大分辨率</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>连接状态</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>CDiskConfig</source>
        <translation>CDiskConfig</translation>
    </message>
    <message>
        <source>R/W Disk</source>
        <translation>读写盘</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>抓图盘</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>只读盘</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗余盘</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>总容量</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>录像开始时间</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>录像结束时间</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>请选择一个存储设备！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>此操作将把存储设备设为读写盘，可读可写</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>此操作将把存储设备设为抓图盘，只存储抓图，确定执行吗？</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>此操作将把存储设备设为只读，所有录像将不被覆盖，确定执行吗？</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>此操作将把存储设备设为冗余盘，只存储冗余录像，确定执行吗？</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, Click Cancel to Suspend</source>
        <translation>此操作将清除存储设备中的所有录像，点击确定继续，点击取消中止</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>确定执行吗？</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>只读盘不能分区</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>分区成功，需要重启！</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>格式化完成！</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>保存配置失败！</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>录像分区</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>图片分区</translation>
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
        <source>Record partition size can not be less than 1G</source>
        <translation>录像分区不能小于1G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>抓图分区不能小于1G</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>尚未设置硬盘，是否前往设置？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>关闭所有视频</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>按ESC键退出全屏</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限！</translation>
    </message>
</context>
<context>
    <name>CDomeCameraPresetPoint</name>
    <message>
        <source>CDomeCameraPresetPoint</source>
        <translation>预置点屏蔽</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>AddShelterArea</source>
        <translation>添加遮挡区域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>begin time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>开始时间必须早于结束时间。</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按时间下载</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>打开文件路径</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按时间下载</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>进入编辑模式</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>退出编辑</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>CloseVideo</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>该通道已放置！</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>非编辑模式下不允许拖放设备</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>No map yet. Right-click here and choose &quot;Add Map&quot; to add a map picture.</source>
        <translation>尚无地图。请在此处单击右键，选择“添加地图”来添加地图图片。</translation>
    </message>
    <message>
        <source>Click a map in the list to show it, or right-click here and choose &quot;Add Map&quot; to add a map picture.</source>
        <translation>单击列表中的地图以显示它，或在此处单击右键，选择“添加地图”来添加地图图片。</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>报警时显示预览</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read!</source>
        <translation>无法读取地图文件%1！</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>地图名称已存在！</translation>
    </message>
    <message>
        <source>FileName error, can not contain .[ ]%/\*?&lt;&gt;|</source>
        <translation>文件名错误，不能包含 .[ ]%/\*?&lt;&gt;|</translation>
    </message>
    <message>
        <source>File is Exist!</source>
        <translation>文件已存在！</translation>
    </message>
    <message>
        <source>The map folder %1 is a link.
Map pictures are neither read nor saved through it: put a folder in its place.</source>
        <translation>地图文件夹 %1 是一个链接。
不会通过它读取或保存地图图片：请在该位置建立一个文件夹。</translation>
    </message>
</context>
<context>
    <name>CEditDeviceDlg</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>登录方式：</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/域名：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>云ID（序列号）：</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>IPv6地址</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>The path of picture is empty!</source>
        <translation>图片路径为空！</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>图片名称为空！</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>码流控制</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>码率(Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>视频/音频</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>静态编码配置</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>智能编码</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>远程预览</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>main profile</source>
        <translation>Main Profile</translation>
    </message>
    <message>
        <source>high profile</source>
        <translation>High Profile</translation>
    </message>
    <message>
        <source>Nothing was saved: this channel has no encode settings.</source>
        <translation>未保存：该通道没有编码设置。</translation>
    </message>
    <message>
        <source>DIVX MPEG4</source>
        <translation>DIVX MPEG4</translation>
    </message>
    <message>
        <source>MS MPEG4</source>
        <translation>MS MPEG4</translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation>MPEG2</translation>
    </message>
    <message>
        <source>MPEG1</source>
        <translation>MPEG1</translation>
    </message>
    <message>
        <source>H.263</source>
        <translation>H.263</translation>
    </message>
    <message>
        <source>MJPG</source>
        <translation>MJPG</translation>
    </message>
    <message>
        <source>FCC MPEG4</source>
        <translation>FCC MPEG4</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>CEncodeOverlayConfig</name>
    <message>
        <source>CEncodeOverlayConfig</source>
        <translation>CEncodeOverlayConfig</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>通道显示</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>时间显示</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>175</source>
        <translation>175</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>防抖</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>区域遮挡</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CEncodeSnapShotConfig</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>CExceptionHandling</source>
        <translation>CExceptionHandling</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Storage Device Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>存储空间不足报警</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Channel%1 Enable</source>
        <extracomment>%1 is the channel&apos;s number; the recording of the channel is linked.</extracomment>
        <translation>通道%1（已启用）</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>通道%1</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>CFaceDetectConfig</source>
        <translation>CFaceDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>检测区域</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>检测区域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFolderOpener</name>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <translation>无法启动 %1</translation>
    </message>
    <message>
        <source>the program %1 is not installed</source>
        <translation>未安装程序 %1</translation>
    </message>
    <message>
        <source>%1 could not be started (%2)</source>
        <translation>无法启动 %1（%2）</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: %2.</source>
        <translation>无法打开文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>无法打开文件 %1：%2。</translation>
    </message>
    <message>
        <source>it was not found (%1)</source>
        <translation>找不到它（%1）</translation>
    </message>
    <message>
        <source>no program that opens it is installed (%1)</source>
        <translation>未安装可打开它的程序（%1）</translation>
    </message>
    <message>
        <source>the program that opens it failed (%1)</source>
        <translation>打开它的程序失败（%1）</translation>
    </message>
    <message>
        <source>%1 ended abnormally</source>
        <translation>%1 异常结束</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 以退出状态 %2 结束</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>load picture failed</source>
        <translation>加载图片失败</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>抓图失败！</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>设备回放</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Open Talk Failed</source>
        <translation>打开对讲失败</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>重启设备成功</translation>
    </message>
    <message>
        <source>Clear device log success</source>
        <translation>清除设备日志成功</translation>
    </message>
    <message>
        <source>Manual alarm success</source>
        <translation>手动报警成功</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>连接服务器错误！</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>分组不存在</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>设备名称已存在</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>设备IP已存在</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>分组已存在</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>用户已被锁定</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>在黑名单中</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>重启设备后生效</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>格式无效</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>部分升级失败</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>硬件不匹配</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>厂商不匹配</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>兼容性不匹配</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>版本无效</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>无效的WiFi驱动</translation>
    </message>
    <message>
        <source>The stored record of this account is damaged; it was left as it is. Restore a backup or ask the administrator.</source>
        <translation>该账户保存的记录已损坏，已保持原样。请恢复备份或联系管理员。</translation>
    </message>
    <message>
        <source>Reboot error,%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>重启失败（%1）</translation>
    </message>
    <message>
        <source>Clear device log error,%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>清除设备日志失败（%1）</translation>
    </message>
    <message>
        <source>Manual alarm failed,%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>手动报警失败（%1）</translation>
    </message>
    <message>
        <source>This change is kept only until %1 ends: the local store cannot be written (%2).</source>
        <translation>此更改仅保留到 %1 退出为止：本地存储无法写入（%2）。</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>配置管理</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展功能</translation>
    </message>
</context>
<context>
    <name>CIniFile</name>
    <message>
        <source>%1 (owner %2, mode %3; this program runs as %4)</source>
        <translation>%1（所有者 %2，权限 %3；本程序以 %4 身份运行）</translation>
    </message>
    <message>
        <source>%1: the folder %2 (owner %3, mode %4; this program runs as %5)</source>
        <translation>%1：文件夹 %2（所有者 %3，权限 %4；本程序以 %5 身份运行）</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read:</source>
        <translation>无法读取设置文件%1：</translation>
    </message>
    <message>
        <source>The program goes on with its default settings and saves none there.</source>
        <translation>程序将以默认设置继续运行，且不会向该文件保存任何设置。</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1，不是普通文件</translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>New Scheme</source>
        <translation>新建方案</translation>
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
        <source>Scheme name can&apos;t be empty</source>
        <translation>方案名称不能为空</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>方案名称已存在</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>模糊检测</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>车牌检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
</context>
<context>
    <name>CItemCBGroupDelegate</name>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>CKalendoDeviceSetWidget</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Device is  not login,.And can not add.</source>
        <translation>设备未登录，无法添加。</translation>
    </message>
    <message>
        <source>Max record plan channel number.</source>
        <translation>已达到录像计划的最大通道数。</translation>
    </message>
    <message>
        <source>This device&apos;s id has added.</source>
        <translation>该设备ID已添加。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>是否添加该设备的所有通道？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Device is not existing.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CKalendoDiskSetWidget</name>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时间：</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>(10~60)</source>
        <translation>(10~60)</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>硬盘预留空间：</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>(0~500)</source>
        <translation>(0~500)</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>报警录像时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>(10~120)</source>
        <translation>(10~120)</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>总容量(GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>已用容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>剩余容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>剩余百分比(%)</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>打包时间必须大于10分钟且小于60分钟</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>报警录像延时必须大于10秒且小于120秒</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>预留空间超过了单个硬盘的容量！确定保存？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CKalendoPeriodWidget</name>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Period1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Period2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <source>Period3</source>
        <translation>时间段3</translation>
    </message>
    <message>
        <source>Period4</source>
        <translation>时间段4</translation>
    </message>
    <message>
        <source>Period5</source>
        <translation>时间段5</translation>
    </message>
    <message>
        <source>Period6</source>
        <translation>时间段6</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>全周</translation>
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
        <source>Record Plan Time</source>
        <translation>录像计划时间</translation>
    </message>
</context>
<context>
    <name>CKalendoTimeSetWidget</name>
    <message>
        <source>Record Channel</source>
        <translation>录像通道</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>恢复默认成功</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Time config has changed!Whether to save?</source>
        <translation>时间配置已更改！是否保存？</translation>
    </message>
</context>
<context>
    <name>CKalendoVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>最大支持通道数</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>CKalendoWidget</name>
    <message>
        <source>Record Plan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Device Set</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>硬盘设置</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Run status is not started</source>
        <translation>运行状态：未启动</translation>
    </message>
    <message>
        <source>Run status start</source>
        <translation>运行状态：已启动</translation>
    </message>
    <message>
        <source>Run status logging in</source>
        <translation>运行状态：正在登录</translation>
    </message>
    <message>
        <source>Run status login failed</source>
        <translation>运行状态：登录失败</translation>
    </message>
    <message>
        <source>Run status is running(no power)</source>
        <translation>运行状态：正在运行（没有权限）</translation>
    </message>
    <message>
        <source>Run status is running</source>
        <translation>运行状态：正在运行</translation>
    </message>
    <message>
        <source>Run status is stopping</source>
        <translation>运行状态：正在停止</translation>
    </message>
    <message>
        <source>Run status has stopped</source>
        <translation>运行状态：已停止</translation>
    </message>
    <message>
        <source>Record function is not started</source>
        <translation>录像功能：未启动</translation>
    </message>
    <message>
        <source>Record function is starting</source>
        <translation>录像功能：正在启动</translation>
    </message>
    <message>
        <source>Record function is recording</source>
        <translation>录像功能：正在录像</translation>
    </message>
    <message>
        <source>Record function is stopping</source>
        <translation>录像功能：正在停止</translation>
    </message>
    <message>
        <source>Record function has stopped</source>
        <translation>录像功能：已停止</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>CLPRAutoConrolGateWidget</source>
        <translation>CLPRAutoConrolGateWidget</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>入口启用</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>出口启用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>获取自动控制道闸配置成功</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>获取自动控制道闸配置失败</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>设置自动控制道闸配置成功</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>设置自动控制道闸配置失败</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>CLPRBlackListOpertionWidget</source>
        <translation>CLPRBlackListOpertionWidget</translation>
    </message>
    <message>
        <source>Black Or White List</source>
        <translation>黑白名单</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>查询方式</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>空车牌</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>CLPRBlackWhiteListImportOrExportWidget</source>
        <translation>CLPRBlackWhiteListImportOrExportWidget</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>导出白名单模板</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>导出黑名单模板</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>导入 </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>导出 </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>请选择一个文件。</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>请选择一个路径。</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>导出模板成功。</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>导出模板失败。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>车牌区域与配置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>车牌前缀</translation>
    </message>
    <message>
        <source>License plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大宽度或最小宽度错误。</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>CLPRDetectConfig</source>
        <translation>CLPRDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>车牌信息</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>CLPREntryExitSetWidget</source>
        <translation>CLPREntryExitSetWidget</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>相机模式</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>相机名称</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>出口</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>获取出入口设置成功</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>获取出入口设置失败</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>设置出入口设置成功</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>设置出入口设置失败</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>CLPRLedShowConfigWidget</source>
        <translation>CLPRLedShowConfigWidget</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>启用语音</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED显示</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>剩余车位</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>缴费</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>停车时长</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>剩余车位 </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>显示车牌号</translation>
    </message>
    <message>
        <source>Welcome to Tessmoor</source>
        <translation>欢迎光临Tessmoor</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>请缴费 </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation> 元</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>停车</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>有效期 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>获取LED设置成功</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>获取LED设置失败</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>设置LED设置成功</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>设置LED设置失败</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>CLPRLedShowWidget</source>
        <translation>CLPRLedShowWidget</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>剩余车位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>获取LED显示配置成功</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>获取LED显示配置失败</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>设置LED显示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>设置LED显示配置失败</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>车牌前缀</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>车辆大小</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>车辆颜色</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>Plate Unknown</source>
        <translation>未知车牌</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>蓝牌</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>黑牌</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>黄牌</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>双层黄牌</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>警牌</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>武警牌</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>个性化车牌</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>军牌</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>双层军牌</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>丰田</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>大众</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>本田</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>标致</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>别克</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>奥迪</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>起亚</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>吉普</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>福特</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>奔驰</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>宝马</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>马自达</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>铃木</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>雪铁龙</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>日产</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>三菱</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>雷克萨斯</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>雪佛兰</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>沃尔沃</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>菲亚特</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>比亚迪</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>奇瑞</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>轿车</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>面包车</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>车牌区域与配置</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大宽度或最小宽度错误。</translation>
    </message>
    <message>
        <source>Get Area Set Config Failed</source>
        <translation>获取区域设置失败</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>获取区域设置成功</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>设置区域设置失败</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>设置区域设置成功</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>CLPRRealPlayConfigWidget</source>
        <translation>CLPRRealPlayConfigWidget</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>补光模式</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>识别模式</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>开闸</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>设置区域</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>车牌识别配置</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED显示</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>自动调节</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>线圈组</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>剩余车位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Unkown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>设置LED显示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>设置LED显示配置失败</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>开闸成功</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>开闸失败</translation>
    </message>
</context>
<context>
    <name>CLanguage</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale (language_COUNTRY) whose numbers go with these texts: its decimal point.</extracomment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>%1KB</source>
        <extracomment>A size in kilobytes; %1 is the number.</extracomment>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1MB</source>
        <extracomment>A size in megabytes; %1 is the number.</extracomment>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1GB</source>
        <extracomment>A size in gigabytes; %1 is the number.</extracomment>
        <translation>%1GB</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>灯光控制配置</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定时控制</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ 温控</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ 光控</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Alarm Link Config</source>
        <translation>报警联动配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>未绑定通道</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>视频数</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>该通道已绑定！</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>请至少绑定一个摄像机！</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大窗口数为</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device:%1 Upgrade Failed</source>
        <extracomment>%1 is the device&apos;s address.</extracomment>
        <translation>设备%1：升级失败</translation>
    </message>
    <message>
        <source>Device:%1 Upgrade Success</source>
        <extracomment>%1 is the device&apos;s address.</extracomment>
        <translation>设备%1：升级成功</translation>
    </message>
</context>
<context>
    <name>CLogInfoClient</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>修改视频颜色</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>删除视图</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>调用视图</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>保存轮巡节点</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>删除轮巡节点</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>调用轮巡</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>BeginTime:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>没有日志</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Client Log</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>Excel File (*.xls)</source>
        <translation>Excel文件 (*.xls)</translation>
    </message>
    <message>
        <source>The client log cannot be searched (%1).</source>
        <translation>无法搜索客户端日志（%1）。</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Begin Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>没有设备！</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>没有日志</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>配置操作</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>录像操作</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>事件开始</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>事件结束</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>事件锁存</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>时间已更改</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>恢复时间</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT服务器</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>保存系统状态</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>设置驱动器</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>清除驱动器</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>硬盘已满</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>硬盘变更</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>丢失检测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>视频分割</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>关闭录像</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>文件访问错误</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>文件搜索</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD信息</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>清除驱动器</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>NetCommon</source>
        <translation>网络通用</translation>
    </message>
    <message>
        <source>NetDNS</source>
        <translation>DNS服务器</translation>
    </message>
    <message>
        <source>MotionDetect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>NetDHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>EncodeStaticParam</source>
        <translation>编码静态参数</translation>
    </message>
    <message>
        <source>EncodeStaticParamV2</source>
        <translation>编码静态参数V2</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>NetDDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>NetEmail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>NetNTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>NetPPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>Nat</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>StorageNotExist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>RemoteDeviceV3</source>
        <translation>远程设备</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Net3G</source>
        <translation>3G网络</translation>
    </message>
    <message>
        <source>AlarmServer</source>
        <translation>报警服务器</translation>
    </message>
    <message>
        <source>DecodeParam</source>
        <translation>解码参数</translation>
    </message>
    <message>
        <source>Correspondent</source>
        <translation>通信对端</translation>
    </message>
    <message>
        <source>NetAlarm</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>PTZAlarmProtocol</source>
        <translation>云台报警协议</translation>
    </message>
    <message>
        <source>AccountManual</source>
        <translation>用户账户</translation>
    </message>
    <message>
        <source>ExUserMap</source>
        <translation>用户映射</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>开机向导</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>VideoOut</source>
        <translation>视频输出</translation>
    </message>
    <message>
        <source>CarPlate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>ParameterEx</source>
        <translation>扩展参数</translation>
    </message>
    <message>
        <source>NetAbort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>ParamEx</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <source>FtpAutoUpload</source>
        <translation>FTP自动上传</translation>
    </message>
    <message>
        <source>TranCommData</source>
        <translation>串口透传</translation>
    </message>
    <message>
        <source>[%1]%2</source>
        <extracomment>Device log, every remark that starts with a tag: %1 the tag (an operation, an event&apos;s state), %2 the text after it.</extracomment>
        <translation>[%1]%2</translation>
    </message>
    <message>
        <source>%1%2 Channel</source>
        <extracomment>Device log, an alarm event on a channel, after its state: %1 the alarm, %2 the channel&apos;s number.</extracomment>
        <translation>通道%2%1</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>CLogStorage</name>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪存</translation>
    </message>
    <message>
        <source>Log Storage Ctrl</source>
        <translation>日志存储控制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>账户类型：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账户？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>认证失败：用户名为空！</translation>
    </message>
</context>
<context>
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>CLprBlackWhiteListConfigWidget</source>
        <translation>CLprBlackWhiteListConfigWidget</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>脱机工作</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>始终工作</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>精确匹配</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>忽略汉字</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>相似字符</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>普通字符</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>容错长度</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>获取黑白名单模式配置成功</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>获取黑白名单模式配置失败</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>设置黑白名单模式配置成功</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>车牌配置</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>出入口设置</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>自动控制道闸</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>LED配置</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>黑白名单模式</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入导出</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>Halvern Cloud ID</source>
        <translation>Halvern 云 ID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>应用程序有新版本发布，点击下载</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>更换皮肤</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>拖出窗口</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>ZUL help document</source>
        <translation>ZUL帮助文档</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重启程序？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CMapPictures</name>
    <message>
        <source>The map pictures in use take more than %1 MB: this picture is not shown.</source>
        <translation>使用中的地图图片超过%1 MB：此图片不显示。</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>从%1加载图片失败！</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/端口</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>计划描述</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>Velmar</source>
        <translation>Velmar</translation>
    </message>
    <message>
        <source>Tamrix</source>
        <translation>Tamrix</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>%1 Happen</source>
        <extracomment>Alarm list, the type of an alarm that began: %1 the alarm&apos;s kind.</extracomment>
        <translation>%1发生</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <extracomment>Alarm list, the type of an alarm that ended: %1 the alarm&apos;s kind.</extracomment>
        <translation>%1停止</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>修改设备IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>自动获取地址</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP端口</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>局域网内没有可用信息</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>获取IP成功！</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>请手动修改IP！</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>获取IP失败！</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>设置子网掩码失败</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>设置网关失败</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>修改设备IP成功！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>修改设备IP失败！设备不存在！</translation>
    </message>
</context>
<context>
    <name>CModifyIPWidget</name>
    <message>
        <source>CModifyIPWidget</source>
        <translation>CModifyIPWidget</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>Fish Mode</source>
        <translation>鱼眼模式</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>画面比例</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
</context>
<context>
    <name>CMultiChannelConfig</name>
    <message>
        <source>Remote Preview</source>
        <translation>远程预览</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate(FPS)</source>
        <translation>帧率(FPS)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Bit Rate(Kb/S)</source>
        <translation>码率(Kb/S)</translation>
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
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
</context>
<context>
    <name>CMyCloudWidget</name>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CNETDDNSConfig</name>
    <message>
        <source>CDDNSConfig</source>
        <translation>CDDNSConfig</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>.ddns.zul.example</source>
        <translation>.ddns.zul.example</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>00-00-00-00-00-00</source>
        <translation>00-00-00-00-00-00</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS状态</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Notes:
1. To add the domain name
   - Check Enable
   - Input the domain name and press Apply button at first,then 
     press OK button
2. To remove the domain name 
   - Uncheck the Enable and press Apply button at first,then press 
     OK button
3. Domain name field accepts only alpha numeric characters(a-z,0-9)
   are valid</source>
        <translation>注意：
1. 添加域名
   - 勾选启用
   - 输入域名，先点击“应用”，再
     点击“确定”
2. 删除域名
   - 取消勾选启用，先点击“应用”，再点击
     “确定”
3. 域名只能包含字母和数字(a-z,0-9)</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>CNet3GConfig</source>
        <translation>CNet3GConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>拨号号码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>---------------------------------------------------</source>
        <translation>---------------------------------------------------</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
</context>
<context>
    <name>CNetARSPConfig</name>
    <message>
        <source>CNetARSPConfig</source>
        <translation>CNetARSPConfig</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新间隔</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>CNetAlarmCenterConfig</source>
        <translation>CNetAlarmCenterConfig</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>报警上报</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>日志上报</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>CNetDASConfig</source>
        <translation>CNetDASConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>未保存：未读取到该设备的设置。请重新打开此页面。</translation>
    </message>
    <message>
        <source>Domain Name is Invalid (Domain Name should be between 3 to 16 characters. No special characters are allowed)</source>
        <translation>域名无效（域名应为3到16个字符，不允许特殊字符）</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>域名删除成功(601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>未找到记录(701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>请求过于频繁，禁止30秒(803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>请输入有效的域名(901)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (902)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持(902)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Tamrix DDNS – Free (903)</source>
        <translation>该设备不允许使用Tamrix DDNS – Free(903)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (904)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持(904)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (905)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持(905)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (906)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持(906)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>域名已被使用，请选择其他域名(907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>域名更新成功(908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>域名替换成功(909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>域名创建成功(910)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (911)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持(911)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>服务器暂时不可用，请稍后重试或联系技术支持(912)</translation>
    </message>
</context>
<context>
    <name>CNetDHCPConfig</name>
    <message>
        <source>CNetDHCPConfig</source>
        <translation>CNetDHCPConfig</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>CNetDomainServerSetConfig</source>
        <translation>CNetDomainServerSetConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>CNetEmailConfig</source>
        <translation>CNetEmailConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>该服务器需要安全连接</translation>
    </message>
    <message>
        <source>Mail SSL</source>
        <translation>邮件SSL</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>TSL</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>未保存：未读取到该设备的设置。请重新打开此页面。</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检测...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>检测失败！</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>测试成功！</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>连接服务器失败！</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>CNetFTPConfig</source>
        <translation>CNetFTPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>最大文件长度</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>远程路径</translation>
    </message>
</context>
<context>
    <name>CNetGodEyeConfig</name>
    <message>
        <source>CNetGodEyeConfig</source>
        <translation>CNetGodEyeConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>主地址</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>IP地址或域名</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>主端口</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>1–65535</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>备用地址</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>备用端口</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>CNetIPFiliter</source>
        <translation>CNetIPFiliter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>限制类型</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Please input IpAdress</source>
        <translation>请输入IP地址</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>该IP为本机IP！</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>该IP已在黑名单中！</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>该IP已在白名单中！</translation>
    </message>
    <message>
        <source>The number of IP addresses cannot be more than 64</source>
        <translation>IP地址数量不能超过64个</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>请选择一项！</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>CNetIpv6Config</source>
        <translation>CNetIpv6Config</translation>
    </message>
    <message>
        <source>LinkAddress</source>
        <translation>链路地址</translation>
    </message>
    <message>
        <source>fe80:000c:a6ff:feaf:0001/64</source>
        <translation>fe80:000c:a6ff:feaf:0001/64</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6地址</translation>
    </message>
    <message>
        <source>5254:5225:3456:5350:68a6:7573:7890:112f</source>
        <translation>5254:5225:3456:5350:68a6:7573:7890:112f</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>5254:5225:3456:5350::1</source>
        <translation>5254:5225:3456:5350::1</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6无效</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>网关无效</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>设置前缀错误</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>CNetKeyBoardConfig</source>
        <translation>CNetKeyBoardConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>CNetLocalSDKPlatformConfig</source>
        <translation>CNetLocalSDKPlatformConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>域ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>媒体模式</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>回放模式</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>中国电信</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>中国联通</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>中国网通</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>中国移动</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>CNetMobileConfig</source>
        <translation>CNetMobileConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetMultiCast</name>
    <message>
        <source>CNetMultiCast</source>
        <translation>CNetMultiCast</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>CNetNTPConfig</source>
        <translation>CNetNTPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Auto Select Server</source>
        <translation>自动选择服务器</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新间隔</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>CNetPMSConfig</source>
        <translation>CNetPMSConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>盒子ID</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>最大订阅数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>CNetPPOEConfig</source>
        <translation>CNetPPOEConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>CNetPhoneConfig</source>
        <translation>CNetPhoneConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>发送次数</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>CNetPhoneMultiMediaMsgConfig</source>
        <translation>CNetPhoneMultiMediaMsgConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>网关域名</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>网关端口</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>彩信中心域名</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>彩信中心端口</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>CNetRTSPConfig</source>
        <translation>CNetRTSPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetRVCloudConfig</name>
    <message>
        <source>CRVCloudConfig</source>
        <translation>CRVCloudConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Velarix Status:</source>
        <translation>Velarix状态：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone应用</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>Android应用</translation>
    </message>
    <message>
        <source>Velarix ID</source>
        <translation>Velarix ID</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>CNetSPVMNConfig</source>
        <translation>CNetSPVMNConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>服务器编号</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>服务器域名</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>服务器IP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>注册密码</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>本地端口</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>注册有效期</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>SipIP</source>
        <translation>SIP IP</translation>
    </message>
    <message>
        <source>--------------------------------------------------------------------------------</source>
        <translation>--------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>报警编号</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CNetSerialTransConfig</name>
    <message>
        <source>CNetSerialTransConfig</source>
        <translation>CNetSerialTransConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation>透传功能</translation>
    </message>
    <message>
        <source>Prototype</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>HostPort</source>
        <translation>主机端口</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>CNetTCPIPConfig</source>
        <translation>CNetTCPIPConfig</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>网卡</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>启用DHCP</translation>
    </message>
    <message>
        <source>Enable ADAP</source>
        <translation>启用ADAP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>首选DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>备用DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif端口</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>OnvifProtect</source>
        <translation>Onvif保护</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>启用高速下载</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>网络传输策略</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP地址错误</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>画质优先</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>有线网卡</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>子网掩码错误</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>设置子网掩码失败</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>网关地址错误</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>设置网关失败</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS地址错误</translation>
    </message>
</context>
<context>
    <name>CNetTutkConfig</name>
    <message>
        <source>CNetTutkConfig</source>
        <translation>CNetTutkConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>CNetUPNPConfig</source>
        <translation>CNetUPNPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP端口</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>手机端口</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPnP提示</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>使用前请确保路由器已开启UPnP。</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>CNetVPNConfig</source>
        <translation>CNetVPNConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>CNetWifiConfig</source>
        <translation>CNetWifiConfig</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>密钥类型</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>PPPoE密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>很弱</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极好</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>设置网关失败！</translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP过滤</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation>透传功能</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手机监控</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>God Eye</source>
        <translation>天眼平台</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>SDK平台</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>PMS</source>
        <translation>PMS</translation>
    </message>
</context>
<context>
    <name>CNewTitle</name>
    <message>
        <source>Change skin</source>
        <translation>更换皮肤</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>CNumberField</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1必须是 %2 到 %3 之间的整数。</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>COtherToolFunctionConfig</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>本地升级：</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>在线升级：</translation>
    </message>
    <message>
        <source>12345679</source>
        <translation>12345679</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>At</source>
        <translation>于</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>自动删除</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>天前</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入导出</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>导入日志</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>从不删除</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Online Failed</source>
        <translation>在线获取失败</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>有新的在线版本</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>升级文件路径过长！</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>请选择一个升级文件！</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Export Config Failed!</source>
        <translation>导出配置失败！</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>导出配置成功！</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>导入配置失败！</translation>
    </message>
    <message>
        <source>Import Config Success!</source>
        <translation>导入配置成功！</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Unsupport character</source>
        <translation>不支持的字符</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>CPTZConfig</source>
        <translation>CPTZConfig</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>CPlaceholderCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>抓图信息</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>录像长度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按时间下载</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>请选择一个录像文件！</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>文件%1不存在</translation>
    </message>
    <message>
        <source>The file %1 is outside the download folder</source>
        <translation>文件%1不在下载目录中</translation>
    </message>
    <message>
        <source>the record is downloading, please wait a moment</source>
        <translation>录像正在下载，请稍候</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>确定取消下载吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>当前通道正在下载，请稍候！</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>hours, then minutes</comment>
        <extracomment>A duration of hours and minutes: %1 the hours, %2 the minutes.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%nHours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nMinutes</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nSeconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1channel:%2no record file</source>
        <extracomment>%1 is the device, %2 the channel&apos;s number.</extracomment>
        <translation>%1 通道%2：没有录像文件</translation>
    </message>
    <message>
        <source>%1channel:%2: %3</source>
        <extracomment>%1 is the device, %2 the channel&apos;s number, %3 the reason.</extracomment>
        <translation>%1 通道%2：%3</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>This channel has not record!</source>
        <translation>该通道没有录像！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchBase</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间！</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>按时间模式只能搜索一天的录像！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>有录像正在下载，请稍候</translation>
    </message>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>所选通道过多，所选通道不能超过</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择通道！</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Pre Frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>9画面</translation>
    </message>
    <message>
        <source>Split 16</source>
        <translation>16画面</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>打开文件失败，录像文件路径过长</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>设备%1的通道%2正在播放，请先关闭该通道</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>打开文件失败，录像文件路径过长</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>该窗口正在播放，请先关闭视频</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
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
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>停留时间必须大于5秒</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>添加预置点成功</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>删除预置点成功</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>清除预置点成功</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>Zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Jump Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Reduce Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>Start Tour</source>
        <translation>开始巡航</translation>
    </message>
    <message>
        <source>Stop Tour</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Set Tour</source>
        <translation>设置巡航</translation>
    </message>
</context>
<context>
    <name>CPyxLibrary</name>
    <message>
        <source>Local store write failed: %1; changes are kept in memory only</source>
        <translation>本地存储写入失败：%1；更改仅保存在内存中</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>确定要删除这些设备吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>确定要重启设备：</translation>
    </message>
    <message>
        <source>No tour projects</source>
        <translation>没有轮巡方案</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>添加视图成功</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>添加视图错误，没有视频</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>添加视图错误，名称已存在</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>读取视图信息错误</translation>
    </message>
    <message>
        <source>The camera in the selected window has no PTZ.</source>
        <translation>所选窗口中的摄像机不支持云台。</translation>
    </message>
</context>
<context>
    <name>CRecordConfig</name>
    <message>
        <source>CRecordConfig</source>
        <translation>CRecordConfig</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>录像时长</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>预录</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>General</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>TimeSection1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>TimeSection2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <source>TimeSection3</source>
        <translation>时间段3</translation>
    </message>
    <message>
        <source>TimeSection4</source>
        <translation>时间段4</translation>
    </message>
    <message>
        <source>TimeSection5</source>
        <translation>时间段5</translation>
    </message>
    <message>
        <source>TimeSection6</source>
        <translation>时间段6</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>record length can&apos;t empty</source>
        <translation>录像时长不能为空</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>录像时长不能为零</translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>存储设置</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>录像路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>硬盘预留空间：</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时间：</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>存储空间满时</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>启用录像</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>时间段：</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>复制计划</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>粘贴计划</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>复制到其他</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>开始时间大于或等于结束时间，请选择正确的时间！</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>确定要删除该录像计划吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>磁盘%1剩余空间不足，剩余空间必须大于5GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>请先选择要复制的计划！</translation>
    </message>
</context>
<context>
    <name>CRegularFile</name>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>a hard link</source>
        <translation>硬链接</translation>
    </message>
    <message>
        <source>its folder is a symbolic link</source>
        <translation>其所在文件夹是符号链接</translation>
    </message>
</context>
<context>
    <name>CRegulationDomeCamera</name>
    <message>
        <source>CRegulationDomeCamera</source>
        <translation>球机跟踪规则</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TrackSpeed</source>
        <translation>跟踪速度</translation>
    </message>
    <message>
        <source>TargetSize</source>
        <translation>目标大小</translation>
    </message>
    <message>
        <source>ChangedLimet</source>
        <translation>变倍限制</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>OverTime</source>
        <translation>超时时间</translation>
    </message>
    <message>
        <source>Keep Watch</source>
        <translation>守望</translation>
    </message>
    <message>
        <source>Regional Block</source>
        <translation>区域屏蔽</translation>
    </message>
    <message>
        <source>Cruise line</source>
        <translation>巡航线</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>TimeInterVal</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>AddPresetPoint</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>DeletePRPoint</source>
        <translation>删除预置点</translation>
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
        <source>Presetpoint tracking</source>
        <translation>预置点跟踪</translation>
    </message>
    <message>
        <source>cruise tracking</source>
        <translation>巡航跟踪</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>快</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>big</source>
        <translation>大</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>PresetPoint</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>TimeInterval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>The time interval must be more than 5 and less than 120 minutes</source>
        <translation>时间间隔必须大于5分钟且小于120分钟</translation>
    </message>
</context>
<context>
    <name>CRegulationGoods</name>
    <message>
        <source>CRegulationGoods</source>
        <translation>CRegulationGoods</translation>
    </message>
    <message>
        <source>Goods stranded</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Move items stolen</source>
        <translation>物品搬移</translation>
    </message>
    <message>
        <source>Illegal parking</source>
        <translation>违章停车</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regulation Goods</source>
        <translation>物品看护规则</translation>
    </message>
</context>
<context>
    <name>CRegulationPainting</name>
    <message>
        <source>CRegulationPainting</source>
        <translation>CRegulationPainting</translation>
    </message>
    <message>
        <source>Cordon</source>
        <translation>警戒线</translation>
    </message>
    <message>
        <source>alertArea</source>
        <translation>警戒区域</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regulation Painting</source>
        <translation>周界规则</translation>
    </message>
</context>
<context>
    <name>CRegulationdiagnosis</name>
    <message>
        <source>CRegulationdiagnosis</source>
        <translation>CRegulationdiagnosis</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Scene change detection</source>
        <translation>场景变换检测</translation>
    </message>
    <message>
        <source>Sharpness detection</source>
        <translation>清晰度检测</translation>
    </message>
    <message>
        <source>Noise detection</source>
        <translation>噪声检测</translation>
    </message>
    <message>
        <source>Partial color detection</source>
        <translation>偏色检测</translation>
    </message>
    <message>
        <source>Screen freezes detection</source>
        <translation>画面冻结检测</translation>
    </message>
    <message>
        <source>lack detection signal</source>
        <translation>信号缺失检测</translation>
    </message>
    <message>
        <source>Intensity anomaly detection</source>
        <translation>亮度异常检测</translation>
    </message>
    <message>
        <source>Human disturbance detection</source>
        <translation>人为干扰检测</translation>
    </message>
    <message>
        <source>PTZ control testing</source>
        <translation>云台控制测试</translation>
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
        <source>Regulation diagnosis</source>
        <translation>视频诊断规则</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>hight</source>
        <translation>较高</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>CRemoteChannelCfgPanel</source>
        <translation>远程通道</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Remote Channel Config</source>
        <translation>远程通道配置</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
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
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>NETIP</source>
        <translation>NETIP</translation>
    </message>
    <message>
        <source>ONVIF</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Select a device in the list first.</source>
        <translation>请先在列表中选择一个设备。</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>修改设备IP成功！</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>修改设备IP失败！</translation>
    </message>
    <message>
        <source>Enter the device&apos;s serial ID.</source>
        <translation>请输入设备的序列号。</translation>
    </message>
    <message>
        <source>Enter the device&apos;s IPv4 address.</source>
        <translation>请输入设备的IPv4地址。</translation>
    </message>
    <message>
        <source>Search Device failed! %1</source>
        <extracomment>The search for devices failed; %1 is the reason.</extracomment>
        <translation>搜索设备失败（%1）</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <source>Enter the address, mask and gateway as four numbers from 0 to 255 separated by dots.</source>
        <translation>地址、掩码和网关请输入四个0到255之间的数字，以点分隔。</translation>
    </message>
    <message>
        <source>The password is too long for this device.</source>
        <translation>密码对该设备来说过长。</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>CResumeDefaultConfig</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>请选择要恢复默认的项目！</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>全部默认</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>输出配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>普通配置</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSaveCheck</name>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 无法保存：%2</translation>
    </message>
    <message>
        <source>the file is damaged and could not be set aside</source>
        <translation>文件已损坏且无法移到一旁</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the data could not be written (the disk may be full)</source>
        <translation>数据无法写入（磁盘可能已满）</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>DimenCode</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>CloudID:</source>
        <translation>云ID：</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>CSnapConfig</source>
        <translation>CSnapConfig</translation>
    </message>
    <message>
        <source>Pre Snap</source>
        <translation>预抓图</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>张</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>General</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>TimeSection1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>TimeSection2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <source>TimeSection3</source>
        <translation>时间段3</translation>
    </message>
    <message>
        <source>TimeSection4</source>
        <translation>时间段4</translation>
    </message>
    <message>
        <source>TimeSection5</source>
        <translation>时间段5</translation>
    </message>
    <message>
        <source>TimeSection6</source>
        <translation>时间段6</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>SnapSetting</source>
        <translation>抓图设置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSnapScheduleConfig</name>
    <message>
        <source>CSnapScheduleConfig</source>
        <translation>CSnapScheduleConfig</translation>
    </message>
    <message>
        <source>Breviary</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>UpTime</source>
        <translation>上传时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>时间点</translation>
    </message>
    <message>
        <source>PicStor</source>
        <translation>图片存储</translation>
    </message>
    <message>
        <source>The number of time configurations cannot be more than 256</source>
        <translation>时间配置数不能超过256个</translation>
    </message>
    <message>
        <source>The time interval cannot be less than 5s</source>
        <translation>时间间隔不能小于5秒</translation>
    </message>
    <message>
        <source>Nothing was saved: the whole device has no timed snapshots.</source>
        <translation>未保存：整个设备没有定时抓图。</translation>
    </message>
</context>
<context>
    <name>CSqlLogManager</name>
    <message>
        <source>being imported</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>不可读</translation>
    </message>
    <message>
        <source>nobody logged in</source>
        <translation>无用户登录</translation>
    </message>
</context>
<context>
    <name>CSysBaseConfig</name>
    <message>
        <source>Log Saved Time</source>
        <translation>日志保存时间</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>报警信息条数</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>流畅度</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>自动抓图</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Show Frame And BitRate</source>
        <translation>显示帧率和码率</translation>
    </message>
    <message>
        <source>AutoModfiyIpStart</source>
        <translation>自动修改IP起始</translation>
    </message>
    <message>
        <source>AutoModfiyIpEnd</source>
        <translation>自动修改IP结束</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>记住登录密码</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>主子码流自动切换</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>恢复上次预览状态</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>自动同步系统时间</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>显示开机向导</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>显示向导</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>下载路径</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>车牌图片路径</translation>
    </message>
    <message>
        <source>Upload IpAdd</source>
        <translation>上传IP地址</translation>
    </message>
    <message>
        <source>Upload Port</source>
        <translation>上传端口</translation>
    </message>
    <message>
        <source>Auto Upload Alarm</source>
        <translation>自动上传报警</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>最流畅</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>较流畅</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>流畅</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>较实时</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>最实时</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>下载路径过长，请重新设置下载路径</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>车牌路径过长，请重新设置车牌路径</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>自动抓图时间间隔必须大于30秒</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>The picture and download folders and the fluency level given to the client library are kept only until %1 ends: the local store cannot be written (%2). The other settings are kept in config.ini, the automatic start in the session&apos;s autostart entry.</source>
        <translation>图片路径、下载路径和交给客户端库的流畅度仅保留到 %1 退出为止：本地存储无法写入（%2）。其他设置保存在 config.ini 中，开机自动启动保存在会话的自启动项中。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重启程序？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message numerus="yes">
        <source>%ndays</source>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation>CSystemConfig</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>日期分隔符</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>硬盘满时</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>待机时间</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>巴西葡萄牙语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>年月日</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>月日年</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>日月年</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24小时制</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>覆盖</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>基本配置</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>CPU使用率： </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>总CPU使用率： </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>内存使用率： </translation>
    </message>
</context>
<context>
    <name>CSystemVersion</name>
    <message>
        <source>CSystemVersion</source>
        <translation>CSystemVersion</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>V1.0.0</source>
        <translation>V1.0.0</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>V1.0.0.0</source>
        <translation>V1.0.0.0</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云ID</translation>
    </message>
    <message>
        <source>0000000000000000</source>
        <translation>0000000000000000</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>编译时间</translation>
    </message>
    <message>
        <source>2000-01-01 00:00:00</source>
        <translation>2000-01-01 00:00:00</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>184</source>
        <translation>184</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>录像通道数</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Expansion Channels</source>
        <translation>扩展通道数</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>报警输入路数</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>报警输出路数</translation>
    </message>
    <message>
        <source>Extra Channels</source>
        <translation>辅助通道数</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>NAT状态</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>正在检测DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
</context>
<context>
    <name>CTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CTcpSocket</name>
    <message>
        <source>Send failed !</source>
        <translation>发送失败！</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Connect failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Can not creat log.txt!</source>
        <translation>无法创建log.txt！</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>其他功能</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Config Tour List</source>
        <translation>轮巡列表配置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>请先停止轮巡</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Stay</source>
        <translation>停留</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>未绑定通道</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>该通道已绑定！</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大窗口数为</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>请至少绑定一个摄像机！</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>停留时间最大不能超过</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>轮巡名称已存在！</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>名称不能包含英文单引号！</translation>
    </message>
</context>
<context>
    <name>CTourSchemeDlg</name>
    <message>
        <source>CTourSchemeDlg</source>
        <translation>轮巡方案</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>Plan name:</source>
        <translation>计划名称：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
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
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>User Rights</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserDataSet</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>not a database, or a damaged one</source>
        <translation>不是数据库，或数据库已损坏</translation>
    </message>
    <message>
        <source>no result of the integrity check</source>
        <translation>完整性检查没有结果</translation>
    </message>
    <message>
        <source>larger than the %1 limit of %2 MB</source>
        <translation>超过 %1 的上限 %2 MB</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>nested deeper than the XML limit of %1 levels</source>
        <translation>嵌套层数超过 XML 上限 %1 层</translation>
    </message>
    <message>
        <source>not well-formed XML (%1)</source>
        <translation>不是格式正确的 XML（%1）</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>NUL 字节</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>not a settings file (NUL bytes)</source>
        <translation>不是设置文件（含 NUL 字节）</translation>
    </message>
    <message>
        <source>not a well-formed settings file</source>
        <translation>不是格式正确的设置文件</translation>
    </message>
    <message>
        <source>the copy differs from %1</source>
        <translation>副本与 %1 不一致</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>点击设置用户权限。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>确认：</translation>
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
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>User name cannot be longer than 64 bits</source>
        <translation>用户名不能超过64个字符</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>用户名不能以&amp;开头</translation>
    </message>
    <message>
        <source>User name can not contain &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</source>
        <translation>用户名不能包含 &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</translation>
    </message>
    <message>
        <source>Input username please!</source>
        <translation>请输入用户名！</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>该用户已存在</translation>
    </message>
    <message>
        <source>User edit error!%1</source>
        <extracomment>%1 is the library&apos;s result code.</extracomment>
        <translation>编辑用户错误（%1）</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>CUserManagerAddGroup</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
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
        <source>Empty Authority</source>
        <translation>清空权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>CUserManagerAddUser</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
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
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>密码与确认密码不一致！</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>清空权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>CUserManagerConfig</source>
        <translation>CUserManagerConfig</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>用户数不能超过60个！</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>组数不能超过50个！</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>请选择一个用户！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>用户账户</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>报警输入输出</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>普通配置</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>修改语言</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>修改视频制式</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>输出配置</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>查询日志</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>视频配置</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>数字通道管理</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>颜色配置</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>TV调节</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>报警输出配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>导入导出</translation>
    </message>
    <message>
        <source>Monitor_%1</source>
        <extracomment>The right to watch one channel live; %1 is its two-digit number.</extracomment>
        <translation>通道%1实时预览</translation>
    </message>
    <message>
        <source>Replay_%1</source>
        <extracomment>The right to play one channel&apos;s records; %1 is its two-digit number.</extracomment>
        <translation>通道%1录像回放</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>CUserManagerDeleteGroup</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>CUserManagerModifyPassword</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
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
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>新密码与确认密码不一致！</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>CUserManagerModifyUser</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>清空权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerSafeQuestion</name>
    <message>
        <source>Safe Qustion</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Please set security questiones to reset your password later</source>
        <translation>请设置安全问题，以便日后重置密码</translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>My contact information</source>
        <translation>我的联系方式</translation>
    </message>
    <message>
        <source>Reset password by verification code</source>
        <translation>通过验证码重置密码</translation>
    </message>
    <message>
        <source>Get a verification code directly using your mobile app</source>
        <translation>使用手机应用直接获取验证码</translation>
    </message>
    <message>
        <source>The verification code is sent directly to the reserved contact information</source>
        <translation>验证码将直接发送到预留的联系方式</translation>
    </message>
    <message>
        <source>Recommends you write down your questions and answers and store it in a secure location</source>
        <translation>建议您记下问题和答案并妥善保管</translation>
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
        <source>PhoneNum</source>
        <translation>手机号码</translation>
    </message>
    <message>
        <source>SafeEmail</source>
        <translation>安全邮箱</translation>
    </message>
    <message>
        <source>Security issues cannot be the same!</source>
        <translation>安全问题不能相同！</translation>
    </message>
    <message>
        <source>Security issues must be set!</source>
        <translation>必须设置安全问题！</translation>
    </message>
    <message>
        <source>Answer do not match!</source>
        <translation>答案不一致！</translation>
    </message>
    <message>
        <source>Answer cannot be empty!</source>
        <translation>答案不能为空！</translation>
    </message>
    <message>
        <source>Contact cannot be empty!</source>
        <translation>联系方式不能为空！</translation>
    </message>
    <message>
        <source>Phone Number error!</source>
        <translation>手机号码错误！</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>未保存：未读取到该设备的设置。请重新打开此页面。</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>CVDBlindDetect</source>
        <translation>CVDBlindDetect</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>CVDMotionDetect</source>
        <translation>CVDMotionDetect</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Alarm Lights</source>
        <translation>报警灯光</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>CVDVideoLoss</source>
        <translation>CVDVideoLoss</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
</context>
<context>
    <name>CVideoAnalyseConfig</name>
    <message>
        <source>CVideoAnalyseConfig</source>
        <translation>CVideoAnalyseConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>算法</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Show traces</source>
        <translation>显示轨迹</translation>
    </message>
    <message>
        <source>DisplayRegulation</source>
        <translation>显示规则</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>Surrounding the alert</source>
        <translation>周界警戒</translation>
    </message>
    <message>
        <source>Items care</source>
        <translation>物品看护</translation>
    </message>
    <message>
        <source>Video diagnostic</source>
        <translation>视频诊断</translation>
    </message>
    <message>
        <source>Dome Camera</source>
        <translation>球机</translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be more than the 10!</source>
        <translation>智能分析延时必须大于10！</translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be less than the 3000!</source>
        <translation>智能分析延时必须小于3000！</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CWeekSectionGrid</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>请等待程序自动添加附近的设备</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>请选择添加设备的方式。</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>自动添加设备</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>手动添加设备</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>下次不再显示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>此操作可能会修改设备的IP地址，是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CWriteFailure</name>
    <message>
        <source>disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>busy: another program holds it</source>
        <translation>正忙：另一个程序正在占用该文件</translation>
    </message>
</context>
<context>
    <name>CZULMainWidget</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you want to close %1?</source>
        <translation>确定要关闭%1吗？</translation>
    </message>
    <message>
        <source>Downloads are running and will stop. Do you want to close %1?</source>
        <translation>正在下载，关闭后下载将停止。确定要关闭%1吗？</translation>
    </message>
</context>
<context>
    <name>ContralPanel</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>QToolButton{border:1px solid rgb(102, 136, 204);border-radius:4px;}
QToolButton:pressed{border-style:inset;}</source>
        <translation>QToolButton{border:1px solid rgb(102, 136, 204);border-radius:4px;}
QToolButton:pressed{border-style:inset;}</translation>
    </message>
    <message>
        <source>QSlider::groove:vertical
{
    width: 10px;
    background-image:url(:/images/groove.png);
	margin: 3px;
}

QSlider::handle:vertical
{
	border-image: url(:/images/block.png);
    width: 20px;
	height:9px;
    margin: 0px -3;
}</source>
        <translation>QSlider::groove:vertical
{
    width: 10px;
    background-image:url(:/images/groove.png);
	margin: 3px;
}

QSlider::handle:vertical
{
	border-image: url(:/images/block.png);
    width: 20px;
	height:9px;
    margin: 0px -3;
}</translation>
    </message>
</context>
<context>
    <name>DeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Online Devices:</source>
        <translation>在线设备：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>显示已添加的设备</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>IPv4搜索</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>IPv6搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>All Devices:</source>
        <translation>所有设备：</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>在线：</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>为登录设备，自动修改IP</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>手动添加</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>清除文本</translation>
    </message>
</context>
<context>
    <name>NetCheck</name>
    <message>
        <source>Port Conflict</source>
        <translation>端口冲突</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif端口</translation>
    </message>
    <message>
        <source>%1 and %2 Conflict</source>
        <extracomment>Two ports of the device are the same; %1 and %2 name them.</extracomment>
        <translation>%1与%2冲突</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>已在运行</translation>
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
    <message>
        <source>The client log was damaged. It was kept as %1 and a new log was started.</source>
        <translation>客户端日志已损坏，已另存为%1并开始新的日志。</translation>
    </message>
    <message>
        <source>The client log cannot be written (%1). Its entries are kept and written when it can be written again.</source>
        <translation>客户端日志无法写入（%1）。日志条目已保留，待可写入时再写入。</translation>
    </message>
    <message>
        <source>%1 does not start: its lock file %2 is not a regular file or cannot be used. Remove it and start again.</source>
        <translation>%1 未启动：其锁文件 %2 不是普通文件或无法使用。请删除该文件后重新启动。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message numerus="yes">
        <source>The client log could not be written (%1) and keeps at most %2 entries in memory: %n entries were lost.</source>
        <translation>
            <numerusform>客户端日志无法写入（%1），内存中最多保留%2条日志条目：已丢失%n条日志条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The client log could not be written: %n entries were lost as the program ended.</source>
        <translation>
            <numerusform>客户端日志无法写入：程序结束时丢失了%n条日志条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unwritten client log entries cannot be read (%1). They stay in that file.</source>
        <translation>无法读取客户端日志的未写入条目（%1），这些条目保留在该文件中。</translation>
    </message>
    <message numerus="yes">
        <source>Quillon is restoring data in this program folder. %1 starts once the restore has ended (waiting for %n s).</source>
        <translation>
            <numerusform>Quillon 正在恢复此程序目录中的数据。恢复结束后 %1 才会启动（已等待 %n 秒）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillon is restoring the data of %1. %2 starts once the restore has ended (waiting for %n s).</source>
        <translation>
            <numerusform>Quillon 正在恢复 %1 的数据。恢复结束后 %2 才会启动（已等待 %n 秒）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message numerus="yes">
        <source>No Quillon of this program folder is running, but another program holds the restore lock %1. %2 starts once it is released (waiting for %n s).</source>
        <translation>
            <numerusform>本程序文件夹的 Quillon 没有运行，但另一个程序占用着恢复锁 %1。锁释放后 %2 才会启动（已等待 %n 秒）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is a symbolic link; %2 writes nothing through it and does not start. Put the folder itself in its place and start again.</source>
        <translation>文件夹 %1 是一个符号链接；%2 不会通过它写入任何内容，也不会启动。请将文件夹本身放到该位置，然后重新启动。</translation>
    </message>
    <message>
        <source>The data folder %1 was open to other accounts; only its owner may use it now.</source>
        <translation>数据文件夹 %1 曾对其他账户开放；现在只有其所有者可以使用它。</translation>
    </message>
    <message>
        <source>The restore lock %1 cannot be used (%2), so a restore that was cut off would not be rolled back. Remove it and start again.</source>
        <translation>恢复锁 %1 无法使用（%2），因此被中断的恢复不会被回滚。请删除它后重新启动。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off and is not rolled back: the restore lock %2 cannot be used (%3). %4 does not start on the half-restored data. Remove %2 and start again.</source>
        <translation>%1 的数据恢复被中断，且未被回滚：恢复锁 %2 无法使用（%3）。%4 不会在恢复了一半的数据上启动。请删除 %2 后重新启动。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off and could not be rolled back; the old files are kept in %2. %3 does not start on the half-restored data.</source>
        <translation>%1 的数据恢复被中断且无法回滚；旧文件保存在 %2 中。%3 不会在恢复了一半的数据上启动。</translation>
    </message>
    <message numerus="yes">
        <source>The restore lock %1 is held by a program this account cannot identify (a Quillon of another account, or another program). %2 starts once it is released (waiting for %n s).</source>
        <translation>
            <numerusform>恢复锁 %1 被一个本账户无法识别的程序占用（另一个账户的 Quillon，或其他程序）。锁释放后 %2 才会启动（已等待 %n 秒）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The data folder %1 is open to other accounts and could not be made owner-only (%2).</source>
        <translation>数据文件夹 %1 对其他账户开放，且无法改为仅所有者可用（%2）。</translation>
    </message>
    <message>
        <source>The restore folder %1 holds a copy of the work folder of a restore of the data of %2 (its journal was written for other folders), so it is not rolled back. The data of %2 may be the restored data, the old data or a mix; %3 does not start on it. Look at the data and the files kept there, then remove the copy and start again.</source>
        <translation>恢复文件夹 %1 中有一份 %2 数据恢复工作文件夹的副本（其日志是为其他文件夹写的），因此不会回滚。%2 的数据可能是恢复后的数据、旧数据或两者混合；%3 不会在其上启动。请检查这些数据和其中保存的文件，然后删除该副本并重新启动。</translation>
    </message>
    <message>
        <source>The restore lock %1 cannot be made in the data folder %2 (%3). %4 starts with the data as it is; no restore can run in this program folder until the folder can be written.</source>
        <translation>无法在数据文件夹 %2 中创建恢复锁 %1（%3）。%4 将使用现有数据启动；在该文件夹可写之前，此程序文件夹中无法进行恢复。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off, and its work folder %2, which holds the old files, no longer holds its journal, so it is not rolled back. %3 does not start on the half-restored data. Look at the data and the old files kept in %2; to go on with the data as it is, remove %4.</source>
        <translation>%1 的数据恢复被中断，其保存旧文件的工作文件夹 %2 中已没有其日志，因此无法回滚。%3 不会在恢复了一半的数据上启动。请查看这些数据以及保存在 %2 中的旧文件；若要按现状继续使用这些数据，请删除 %4。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off, and its work folder %2, which holds the old files, is no longer there (renamed or removed), so it is not rolled back. %3 does not start on the half-restored data. Put the work folder back in its place and start again, or, to go on with the data as it is, remove %4.</source>
        <translation>%1 的数据恢复被中断，其保存旧文件的工作文件夹 %2 已不在原处（已被重命名或删除），因此无法回滚。%3 不会在恢复了一半的数据上启动。请将工作文件夹放回原处后重新启动；若要按现状继续使用这些数据，请删除 %4。</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off, and it cannot be rolled back here: %2. Its old files are kept in %3. %4 does not start on the half-restored data; start it where /proc is mounted.</source>
        <translation>%1 的数据恢复被中断，且无法在此回滚：%2。其旧文件保存在 %3 中。%4 不会在恢复了一半的数据上启动；请在已挂载 /proc 的环境中启动它。</translation>
    </message>
    <message>
        <source>The local store cannot be written (%1). The devices, groups, users, views, tours and plans you change are kept only until %2 ends.</source>
        <translation>本地存储无法写入（%1）。您更改的设备、分组、用户、视图、轮巡和计划仅保留到 %2 退出为止。</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>VR工具</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>非编辑状态！</translation>
    </message>
</context>
<context>
    <name>ScheduleFailure</name>
    <message>
        <source>Save Fail</source>
        <translation>保存失败</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>alarmlinkchannelset</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>视频数设置</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>视频数：</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>报警视频数：</translation>
    </message>
</context>
<context>
    <name>cBallastSetWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Lighting control system</source>
        <translation>灯光控制系统</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>温度1：</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Illumination1:</source>
        <translation>照度1：</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>勒克斯</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>温度2：</translation>
    </message>
    <message>
        <source>Illumination2:</source>
        <translation>照度2：</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>系统时间设置：</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>温控模式：</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>控制显示名称：</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>运行模式    ：</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定时控制</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>温控</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>光控（可多选）</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>功率档位：</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source> % ；</source>
        <translation> % ；</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>D:</source>
        <translation>D:</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Boot time：</source>
        <translation>开机时间：</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>保护温度：</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>照度设置  ：</translation>
    </message>
    <message>
        <source>LUX</source>
        <translation>LUX</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>关机时间：</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>保护温度模式：</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>光控模式：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>调节亮度</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>cuartconfig</source>
        <translation>cuartconfig</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透传</translation>
    </message>
</context>
</TS>
