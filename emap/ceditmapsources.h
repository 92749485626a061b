#ifndef CEDITMAPSOURCES_H
#define CEDITMAPSOURCES_H

#include "widgets/cboxdialog.h"

#include <memory>

namespace Ui {
class CEditMapSources;
}

// "Add Map": the picture file and the name of a new map. Cancel and Escape close it.
class CEditMapSources : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CEditMapSources(QWidget *parent = nullptr);
    ~CEditMapSources() override;

    void setPicturePath(const QString &path);

signals:
    void addMap(const QString &path, const QString &name);

private slots:
    void on_ok_clicked();
    void on_cancel_clicked();
    void on_browse_clicked();

private:
    QString m_picturePath;
    QString m_mapName;
    std::unique_ptr<Ui::CEditMapSources> m_ui;
};

#endif // CEDITMAPSOURCES_H
