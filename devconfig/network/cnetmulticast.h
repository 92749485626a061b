#ifndef CNETMULTICAST_H
#define CNETMULTICAST_H

#include <QWidget>

#include <memory>

namespace Ui {
class CNetMultiCast;
}

// An empty multicast page, kept for a later record; nothing creates it yet.
class CNetMultiCast : public QWidget
{
    Q_OBJECT
public:
    explicit CNetMultiCast(QWidget *parent = nullptr);
    ~CNetMultiCast() override;

private:
    void enableAllWidgets(bool enabled);

    std::unique_ptr<Ui::CNetMultiCast> ui;
};

#endif // CNETMULTICAST_H
