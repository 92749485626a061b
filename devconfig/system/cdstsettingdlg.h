#ifndef CDSTSETTINGDLG_H
#define CDSTSETTINGDLG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxmetatypes.h"

#include <memory>

namespace Ui {
class CDSTSettingDlg;
}

// Edits the two daylight-saving rules of the system record: by date or by a weekday in
// a week of a month. Works on its own copies; the system page takes them back on OK.
class CDSTSettingDlg : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CDSTSettingDlg(QWidget *parent = nullptr);
    ~CDSTSettingDlg() override;

    void setDSTRules(const PYX_DSTRuleInfo *begin, const PYX_DSTRuleInfo *end);
    void getDSTRules(PYX_DSTRuleInfo *begin, PYX_DSTRuleInfo *end) const;

public slots:
    void onSelectWeek(bool byWeek);
    void onSaveConfig();

private:
    void showKind(bool byWeek);
    void setDates();

    std::unique_ptr<Ui::CDSTSettingDlg> ui;
    PYX_DSTRuleInfo m_begin{};
    PYX_DSTRuleInfo m_end{};
};

#endif // CDSTSETTINGDLG_H
