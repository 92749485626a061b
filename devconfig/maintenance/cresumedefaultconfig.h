#ifndef CRESUMEDEFAULTCONFIG_H
#define CRESUMEDEFAULTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

namespace Ui {
class CResumeDefaultConfig;
}
class QCheckBox;

// The categories of the bound device's settings that the device resets to their
// defaults when the page saves.
class CResumeDefaultConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CResumeDefaultConfig(QWidget *parent = nullptr);
    ~CResumeDefaultConfig() override;

public slots:
    void onStateChangedAllDefault(bool checked);
    // A category box changed: "All Default" follows the ten boxes.
    void onStateChangedCategory(int state);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    struct Category
    {
        QCheckBox *box;
        int byte;
    };
    QList<Category> categories() const;

    std::unique_ptr<Ui::CResumeDefaultConfig> ui;
    char *m_record = nullptr;
};

#endif // CRESUMEDEFAULTCONFIG_H
