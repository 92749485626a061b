#ifndef CREGULATIONPAINTING_H
#define CREGULATIONPAINTING_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxanalyserecords.h"

#include <QString>

#include <memory>

namespace Ui {
class CRegulationPainting;
}
class CRegulationPaintMyLabel;

// The perimeter rule editor: a cordon line with its forbidden direction, or an alert
// area of 3 to 8 vertices, drawn on a snapshot of the channel. It edits its own copy of
// the rule block, which the opener reads after getStrRulePea().
class CRegulationPainting : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CRegulationPainting(QWidget *parent = nullptr);
    ~CRegulationPainting() override;

    // Loads a rule block for the next opening; null changes nothing.
    void setRuleData(const PYX_PeaRule *rule);
    const PYX_PeaRule *ruleBlock() const { return &m_rule; }
    CRegulationPaintMyLabel *surface() const;

signals:
    void getStrRulePea();
    void updateCapturePic(const QString &path);

public slots:
    void onButtonOK();
    void onButtonCancel();
    void onButtonClear();
    void onUpdateCapturePic(const QString &path);
    void onChangedCordonStatus();
    void onChangedAlertAreaStatus();
    void onUpdateLineForbidDirectionL();
    void onUpdateLineForbidDirectionR();
    void onUpdateLineForbidDirectionD();
    void onUpdateRectForbidDirectionR();
    void onUpdateRectForbidDirectionL();
    void onUpdateRectForbidDirectionD();
    void drawPolygonShape(int sides);

protected:
    void onClose() override;

private:
    enum LineAction
    {
        OneWayL,
        OneWayR,
        TwoWay,
    };
    void lineAction(LineAction action);
    void setAreaDirection(int direction);
    void showKindButtons(bool area);
    void storeKindFlags();
    void reload();
    QRect surfaceRect();
    // Whether the surface holds a picture and the kind of sub-block asked for.
    bool surfaceHolds(int kind) const;

    std::unique_ptr<Ui::CRegulationPainting> ui;
    PYX_PeaRule m_rule = {};
    int m_ruleKind = -1;
    int m_polygonSides = -1;
    int m_loadedVertexCount = 0;
    PYX_RulePoint m_savedVertices[PYXAnalyse::MaxVertices] = {};
    bool m_lineShown = false;
    QString m_picturePath;
};

#endif // CREGULATIONPAINTING_H
