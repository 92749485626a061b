#ifndef CAREASELECT_H
#define CAREASELECT_H

#include "devconfig/alarm/cdetectareadialog.h"

#include <memory>

namespace Ui {
class CAreaSelect;
}

// The motion area dialog whose cells are flipped one by one.
class CAreaSelect : public CDetectAreaDialog
{
    Q_OBJECT
public:
    explicit CAreaSelect(QWidget *parent = nullptr);
    ~CAreaSelect() override;

private:
    std::unique_ptr<Ui::CAreaSelect> ui;
};

#endif // CAREASELECT_H
