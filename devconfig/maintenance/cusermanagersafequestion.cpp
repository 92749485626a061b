/*
 * Frameless window that edits the device's security-question record. It has two questions picked
 * from the list the record carries, with their answers, and, where the device has the VerifyCode
 * ability, a contact (phone or email) and a verify mode. onUpdateConfig fills the choosers and
 * notes the login and channel of the reply. OK runs onSaveConfig, which validates the form and
 * refuses unless the record was read well from the device still bound. It then writes answer
 * digests, the contact and the mode into the record and emits saveConfig. Answers are cleared on
 * every hide, and the record is wiped on destruction.
 */
#include "devconfig/maintenance/cusermanagersafequestion.h"

#include "core/cmainini.h"
#include "core/digest.h"
#include "core/skin.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/caccountrules.h"
#include "ui_cusermanagersafequestion.h"
#include "widgets/cboxdialog.h"
#include "widgets/cwindowdragger.h"
#include "widgets/fancymessagebox.h"
#include "widgets/windowmask.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QRadioButton>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// The security question record (4016 bytes).
enum SafeQuestionField
{
    // Byte offsets from the start of the record, used with readInt, readText, writeInt, writeText
    // and record().
    QuestionCount = 0,
    // Seven texts of 256 bytes occupy bytes 4 to 1795, just before VerifyMode.
    Questions = 4, // 7 texts of 256 bytes
    VerifyMode = 1800,
    Question1 = 1804,
    Answer1 = 1808,
    Question2 = 2320,
    Answer2 = 2324,
    Email = 3868,
    Phone = 3932,
};
constexpr int kMaxQuestions = 7;
constexpr int kQuestionSize = 256;
constexpr int kAnswerSize = 256;
constexpr int kContactSize = 64;
// A phone contact is accepted only with exactly this many characters (see onSaveConfig).
constexpr int kPhoneDigits = 11;

} // namespace

struct CUserManagerSafeQuestion::Question
{
    QComboBox *chooser;
    QLineEdit *answer;
    QLineEdit *confirm;
    int indexOffset;
    int answerOffset;
};

CUserManagerSafeQuestion::CUserManagerSafeQuestion(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CUserManagerSafeQuestion>())
    , m_titleHeight(CMainIni::getGuiBoxDialogTitleHeight())
    , m_titleFontSize(CMainIni::getGuiBoxDialogTitleTextFontSize())
    , m_arcRadius(CMainIni::getGuiBoxDialogTitleArcR())
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowContextHelpButtonHint);
    char *record = nullptr;
    // Registers the 4016-byte security-question record with the base; later code reaches it only
    // through record() and recordSize().
    initConfig(ConfigSafeQuestion, reinterpret_cast<void **>(&record), 4016);
    // Phone contact is offered only when the local language setting is SimpChinese. This also
    // decides the contact chooser's rows.
    m_phoneContactAllowed = CMainIni::getLocalLanguage() == QLatin1String("SimpChinese");
    ui->setupUi(this);
    setWindowTitle(tr("Safe Qustion"));
    setWindowIcon(QIcon(skinPath() + QStringLiteral("/icons/zul.png")));
    ui->btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
    // Phone is added first. When it is offered, row 0 is phone and row 1 email; otherwise row 0 is
    // email. Every contact test therefore pairs index 0 with m_phoneContactAllowed.
    if (m_phoneContactAllowed)
        ui->comboBoxContact->addItem(tr("PhoneNum"));
    ui->comboBoxContact->addItem(tr("SafeEmail"));
    m_verifyGroup = new QButtonGroup(this);
    m_verifyGroup->setExclusive(true);
    // The group makes the two radio buttons exclusive; saving reads radioButtonApp directly, not
    // the ids.
    m_verifyGroup->addButton(ui->radioButtonApp, 0);
    m_verifyGroup->addButton(ui->radioButtonContact, 1);
    m_dragger = new CWindowDragger(this);
    // The window starts compact (630 x 380, no contact or verify boxes) until a reply tells
    // whether the device supports verify codes.
    setVerifyCodeMode(false);
}

CUserManagerSafeQuestion::~CUserManagerSafeQuestion()
{
    CAccountRules::disconnectChildren(this);
    // The answer fields are emptied and the whole record is handed to CAccountRules::wipe before
    // the page goes away.
    clearAnswers();
    if (record())
        CAccountRules::wipe(record(), static_cast<size_t>(recordSize()));
}

void CUserManagerSafeQuestion::setVerifyCodeMode(bool supported)
{
    setFixedSize(630, supported ? 600 : 380);
    ui->groupBoxContact->setVisible(supported);
    ui->groupBoxVerify->setVisible(supported);
}

CUserManagerSafeQuestion::Question CUserManagerSafeQuestion::question(int n) const
{
    // Any n other than 1 gives the second question.
    if (n == 1)
        return {ui->comboBoxQuestion1, ui->lineEditAnswer1, ui->lineEditConfirm1, Question1, Answer1};
    return {ui->comboBoxQuestion2, ui->lineEditAnswer2, ui->lineEditConfirm2, Question2, Answer2};
}

void CUserManagerSafeQuestion::showQuestion(const Question &q, int index)
{
    QString text;
    // The stored answer is shown only when the chosen row is the question the record holds.
    // Example: the record holds 3; picking 2 empties both fields, and picking 3 again brings the
    // stored text back. Row 0 disables both fields.
    if (index != 0 && index == readInt(q.indexOffset))
        text = readText(q.answerOffset, kAnswerSize);
    q.answer->setText(text);
    q.confirm->setText(text);
    q.answer->setEnabled(index != 0);
    q.confirm->setEnabled(index != 0);
}

void CUserManagerSafeQuestion::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    // Replies for another configuration, login or channel are ignored.
    if (!isOwnReply(configId, loginId, channel))
        return;
    m_loginId = loginId;
    m_channel = channel;
    m_verifyCodeSupported = boundDevice().hasAbility(Ability::VerifyCode);
    setVerifyCodeMode(m_verifyCodeSupported);
    // The count is clamped to 0..7, so a bad value never reads past the seven question slots.
    const int count = std::clamp(readInt(QuestionCount), 0, kMaxQuestions);
    for (const Question &q : {question(1), question(2)}) {
        // The blocker keeps the index slot from running while rows are added; showQuestion is
        // called directly afterwards instead.
        const QSignalBlocker block(q.chooser);
        q.chooser->clear();
        for (int i = 0; i < count; ++i)
            q.chooser->addItem(readText(Questions + kQuestionSize * i, kQuestionSize, "UTF-8"));
        const int stored = readInt(q.indexOffset);
        // A stored index outside the listed questions leaves nothing chosen.
        q.chooser->setCurrentIndex(stored >= 0 && stored < count ? stored : -1);
        showQuestion(q, stored);
    }
    if (m_verifyCodeSupported) {
        ui->btnCancel->hide();
        const QString phone = readText(Phone, kContactSize, "UTF-8");
        // The phone is shown only when phone contact is offered and the record holds a number;
        // otherwise the email is shown.
        const bool showPhone = m_phoneContactAllowed && !phone.isEmpty();
        {
            const QSignalBlocker block(ui->comboBoxContact);
            // Row 1 (email) is chosen when phone is offered but empty; otherwise row 0, which is
            // the phone when it is shown and the email when phone is not offered. The blocker
            // keeps the contact slot from re-reading the field.
            ui->comboBoxContact->setCurrentIndex(m_phoneContactAllowed && !showPhone ? 1 : 0);
        }
        ui->lineEditContent->setText(showPhone ? phone : readText(Email, kContactSize, "UTF-8"));
        (readInt(VerifyMode) != 0 ? ui->radioButtonApp : ui->radioButtonContact)->setChecked(true);
    } else {
        ui->btnCancel->show();
    }
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
}

void CUserManagerSafeQuestion::on_comboBoxQuestion1_currentIndexChanged(int index)
{
    showQuestion(question(1), index);
}

void CUserManagerSafeQuestion::on_comboBoxQuestion2_currentIndexChanged(int index)
{
    showQuestion(question(2), index);
}

void CUserManagerSafeQuestion::on_comboBoxContact_currentIndexChanged(int index)
{
    // Row 0 means phone only when phone contact is offered; otherwise every row reads the email.
    const bool phone = m_phoneContactAllowed && index == 0;
    ui->lineEditContent->setText(readText(phone ? Phone : Email, kContactSize, "UTF-8"));
}

void CUserManagerSafeQuestion::writeAnswer(const Question &q)
{
    // The chosen index is written even when the answer is left as it is.
    writeInt(q.indexOffset, q.chooser->currentIndex());
    const QString answer = q.answer->text();
    // The fields were filled with the stored text. Without this check, saving an unchanged answer
    // would hash the stored digest again.
    if (answer == readText(q.answerOffset, kAnswerSize))
        return; // the stored form stays as it is
    // The zeroed buffer covers the whole 256-byte slot, so every byte after what md5Hash8 writes
    // is zero in the record.
    char hash[kAnswerSize] = {};
    QByteArray bytes = answer.toLocal8Bit();
    md5Hash8(hash, bytes.constData());
    CAccountRules::wipe(bytes.data(), static_cast<size_t>(bytes.size()));
    std::memcpy(record() + q.answerOffset, hash, sizeof(hash));
    CAccountRules::wipe(hash, sizeof(hash));
}

void CUserManagerSafeQuestion::onSaveConfig()
{
    const Question q1 = question(1);
    const Question q2 = question(2);
    QString problem;
    // Checks run in order and only the first problem is shown. Equality is tested before unset
    // choosers, so two empty choosers (-1 and -1) report that the questions cannot be the same.
    if (q1.chooser->currentIndex() == q2.chooser->currentIndex())
        problem = tr("Security issues cannot be the same!");
    else if (q1.chooser->currentIndex() <= 0 || q2.chooser->currentIndex() <= 0)
        problem = tr("Security issues must be set!");
    else if (q1.answer->text() != q1.confirm->text() || q2.answer->text() != q2.confirm->text())
        problem = tr("Answer do not match!");
    else if (q1.answer->text().isEmpty() || q2.answer->text().isEmpty())
        problem = tr("Answer cannot be empty!");
    else if (m_verifyCodeSupported && ui->lineEditContent->text().isEmpty())
        problem = tr("Contact cannot be empty!");
    else if (m_verifyCodeSupported && m_phoneContactAllowed && ui->comboBoxContact->currentIndex() == 0
             && ui->lineEditContent->text().size() != kPhoneDigits)
        problem = tr("Phone Number error!");
    // Any problem stops the save before the record is touched.
    if (!problem.isEmpty()) {
        FancyMessageBox::showMessage(problem);
        return;
    }
    // Only a record read from the device this window is tied to goes back.
    const CBoundDevice &bound = boundDevice();
    // The save is refused when the read did not succeed, or when the bound login or channel
    // differs from the one noted at showEvent or at the last reply.
    if (readState() != ReadGood || m_loginId != bound.loginId() || m_channel != bound.channel()) {
        FancyMessageBox::showMessage(
            tr("Nothing was saved: the settings of this device were not read. Open the page again."));
        return;
    }
    // Answers go in only after every check has passed, so a refused save leaves the record as it
    // was read.
    writeAnswer(q1);
    writeAnswer(q2);
    if (m_verifyCodeSupported) {
        const bool phone = m_phoneContactAllowed && ui->comboBoxContact->currentIndex() == 0;
        // The contact is cut by CAccountRules::fitted to kContactSize - 1 = 63 bytes before it is
        // written into the 64-byte slot.
        writeText(phone ? Phone : Email, kContactSize,
                  QString::fromUtf8(CAccountRules::fitted(ui->lineEditContent->text(), kContactSize - 1)),
                  "UTF-8");
        // The slot not chosen is emptied, so the record keeps exactly one contact.
        writeText(phone ? Email : Phone, kContactSize, QString());
    }
    // The verify mode is written even without verify-code support. App gives 1, which
    // onUpdateConfig reads back as App because it is non-zero.
    writeInt(VerifyMode, ui->radioButtonApp->isChecked() ? 1 : 0);
    // The record is emitted before the window closes, and closing clears the answers through
    // hideEvent.
    emit saveConfig(configId(), record(), recordSize());
    close();
}

void CUserManagerSafeQuestion::on_btnOK_clicked()
{
    onSaveConfig();
}

void CUserManagerSafeQuestion::on_btnCancel_clicked()
{
    close();
}

void CUserManagerSafeQuestion::onDeviceChanged(long loginId, int channel)
{
    // The window hides only while visible, and only for a login or channel different from its own.
    if (isVisible() && (loginId != m_loginId || channel != m_channel))
        hide();
}

void CUserManagerSafeQuestion::clearAnswers()
{
    for (QLineEdit *e :
         {ui->lineEditAnswer1, ui->lineEditConfirm1, ui->lineEditAnswer2, ui->lineEditConfirm2})
        e->clear();
}

void CUserManagerSafeQuestion::showEvent(QShowEvent *event)
{
    // The device bound at opening is noted here, so a save after binding elsewhere is refused even
    // before any reply comes.
    m_loginId = boundDevice().loginId();
    m_channel = boundDevice().channel();
    CConfigPageBase::showEvent(event);
}

void CUserManagerSafeQuestion::hideEvent(QHideEvent *event)
{
    // Answer fields are cleared on every hide, including the close that follows a save.
    clearAnswers();
    CConfigPageBase::hideEvent(event);
}

void CUserManagerSafeQuestion::paintEvent(QPaintEvent *event)
{
    // The title band is painted first, with the height and font size read from the main settings
    // at construction.
    CBoxDialog::paintTitleBand(this, m_titleHeight, m_titleFontSize);
    CConfigPageBase::paintEvent(event);
}

void CUserManagerSafeQuestion::resizeEvent(QResizeEvent *event)
{
    // The mask is rebuilt on each resize, since setVerifyCodeMode changes the fixed height.
    setMask(roundedWindowMask(size(), m_arcRadius));
    CConfigPageBase::resizeEvent(event);
}
