#ifndef CREGULATIONDIAGNOSIS_H
#define CREGULATIONDIAGNOSIS_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxanalyserecords.h"

#include <memory>

namespace Ui {
class CRegulationdiagnosis;
}

// The video-diagnosis rule editor: the rule's sensitivity and its scene-change switch.
// It works on its own copy of the rule's ten integers, which the opener reads after
// getStrRuleAVD().
class CRegulationdiagnosis : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int RuleInts = PYX_AvdRule::HeadSize / int(sizeof(int32_t));

    explicit CRegulationdiagnosis(QWidget *parent = nullptr);
    ~CRegulationdiagnosis() override;

    // Loads a copy of the rule's first ten integers (zeros for null) and shows them.
    void setStrRuleAVD(const PYX_AvdRule *rule);
    const int32_t *strRuleAVD() const { return m_rule; }

signals:
    void getStrRuleAVD();

public slots:
    void onbtnOK();
    void onbtnCancel();

private:
    std::unique_ptr<Ui::CRegulationdiagnosis> ui;
    int32_t m_rule[RuleInts] = {};
};

#endif // CREGULATIONDIAGNOSIS_H
