#ifndef CREGULATIONGOODS_H
#define CREGULATIONGOODS_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxanalyserecords.h"

#include <QString>

#include <memory>

namespace Ui {
class CRegulationGoods;
}
class CRuleGoodsMyLabel;
class QRadioButton;

// The object-care rule editor: goods stranded, items stolen or illegal parking, each
// watched in its own region of 4 to 8 vertices drawn on a snapshot. It edits its own copy
// of the rule block, which the opener reads after getStrPuleOSC().
class CRegulationGoods : public CBoxDialog
{
    Q_OBJECT
public:
    enum Kind
    {
        NoKind = -1,
        Stranded,
        Stolen,
        Parking,
        KindCount
    };

    explicit CRegulationGoods(QWidget *parent = nullptr);
    ~CRegulationGoods() override;

    // Loads a rule block for the next opening; a kind count of 4 or more offers illegal
    // parking. Null changes nothing.
    void setRuleData(const PYX_OscRule *rule, int kindCount);
    const PYX_OscRule *ruleBlock() const { return &m_rule; }
    const PYX_OscRegion *workRegion() const { return &m_work; }
    CRuleGoodsMyLabel *surface() const;
    // The first kind whose flag is on.
    static Kind activeKind(const PYX_OscRule &rule);

signals:
    void getStrPuleOSC();
    void returnToMainPanel();
    void updateCapturePic(const QString &path);

public slots:
    void onButtonOK();
    void onButtonClear();
    void onButtonCancel();
    void onUpdateGoodsCapturePic(const QString &path);
    void onChangedGoodsStrabdedStatus();
    void onChangedMoveStolenStatus();
    void onChangedIllegalParkStatus();
    void drawPolygonShape(int sides);

protected:
    void onClose() override;

private:
    static PYX_OscRegion &region(PYX_OscRule &rule, Kind kind);
    static int32_t &flag(PYX_OscRule &rule, Kind kind);
    QRadioButton *radio(Kind kind) const;
    void checkOnly(Kind kind);
    void loadKind(Kind kind);
    void changeKind(Kind kind);
    void reload(const PYX_OscRegion *region);

    std::unique_ptr<Ui::CRegulationGoods> ui;
    PYX_OscRule m_rule = {};
    PYX_OscRegion m_work = {};
    int m_polygonSides = -1;
    int m_loadedVertexCount = 0;
    PYX_RulePoint m_savedVertices[PYXAnalyse::MaxVertices] = {};
    QString m_picturePath;
};

#endif // CREGULATIONGOODS_H
