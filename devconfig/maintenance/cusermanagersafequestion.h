#ifndef CUSERMANAGERSAFEQUESTION_H
#define CUSERMANAGERSAFEQUESTION_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

namespace Ui {
class CUserManagerSafeQuestion;
}
class CWindowDragger;
class QButtonGroup;

// The two security questions of the bound device with their answers (kept only as
// 8-character hashes), and, where the device supports it, how a reset code reaches the
// owner. A frameless window of its own, tied to the device and channel whose record it
// shows: binding another device hides it.
class CUserManagerSafeQuestion : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CUserManagerSafeQuestion(QWidget *parent = nullptr);
    ~CUserManagerSafeQuestion() override;

    void setVerifyCodeMode(bool supported);

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onSaveConfig() override;
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_comboBoxContact_currentIndexChanged(int index);
    void on_comboBoxQuestion1_currentIndexChanged(int index);
    void on_comboBoxQuestion2_currentIndexChanged(int index);
    // Hides the window when the screen binds a device or channel other than its own.
    void onDeviceChanged(long loginId, int channel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Fields of one question: its chooser, answer, confirmation, and where the record
    // keeps its index and stored answer.
    struct Question;
    Question question(int n) const;
    void showQuestion(const Question &q, int index);
    void writeAnswer(const Question &q);
    void clearAnswers();

    std::unique_ptr<Ui::CUserManagerSafeQuestion> ui;
    QButtonGroup *m_verifyGroup = nullptr;
    CWindowDragger *m_dragger = nullptr;
    bool m_verifyCodeSupported = false;
    bool m_phoneContactAllowed = false;
    long m_loginId = 0;
    int m_channel = -1;
    int m_titleHeight = 35;
    int m_titleFontSize = 0;
    int m_arcRadius = 10;
};

#endif // CUSERMANAGERSAFEQUESTION_H
