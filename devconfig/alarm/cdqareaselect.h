#ifndef CDQAREASELECT_H
#define CDQAREASELECT_H

#include "devconfig/alarm/cdetectareadialog.h"

#include <memory>

namespace Ui {
class CDQAreaSelect;
}

// The motion area dialog in which one rectangle is dragged out (humanoid detection).
class CDQAreaSelect : public CDetectAreaDialog
{
    Q_OBJECT
public:
    explicit CDQAreaSelect(QWidget *parent = nullptr);
    ~CDQAreaSelect() override;

private:
    std::unique_ptr<Ui::CDQAreaSelect> ui;
};

#endif // CDQAREASELECT_H
