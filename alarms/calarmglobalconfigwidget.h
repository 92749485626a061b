#ifndef CALARMGLOBALCONFIGWIDGET_H
#define CALARMGLOBALCONFIGWIDGET_H

#include <QWidget>

#include <memory>

class QShowEvent;

namespace Ui {
class CAlarmGlobalConfigWidget;
}

// The client's global alarm settings: for each of the eight alarm kinds whether
// the client takes such alarms in and whether it sounds them, with the kind's
// sound file and a Play button. The settings are loaded on every show and
// stored by "Apply".
class CAlarmGlobalConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmGlobalConfigWidget(QWidget *parent = nullptr);
    ~CAlarmGlobalConfigWidget() override;

    // Rows of the page, top to bottom.
    static constexpr int RowCount = 8;

public slots:
    void onApply();
    // Plays the file that row's file field shows.
    void onPlaySound(int row);
    // Lets the operator pick another file for the row; nothing is stored.
    void onBrowseSound(int row);
    void onAlarmRecordStateChanged(int state);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();

    std::unique_ptr<Ui::CAlarmGlobalConfigWidget> ui;
};

#endif // CALARMGLOBALCONFIGWIDGET_H
