/*
 * Implements the bound channel's reads and writes as calls on the CGlobalLogic singleton, plus two
 * static helpers that update widgets from a reply or a show type.
 */
#include "plate/lprexchange.h"

#include "bridge/cgloballogic.h"
#include "widgets/fancymessagebox.h"

#include <QCoreApplication>
#include <QLabel>

int LprExchange::read(int function, void *record) const
{
    // The three trailing arguments are always 0, 0 and null here.
    return CGlobalLogic::Instance()->getDeviceConfigByFunction(m_deviceId, m_channel, function, record, 0, 0,
                                                               nullptr);
}

int LprExchange::write(int function, void *record) const
{
    return CGlobalLogic::Instance()->setDeviceConfigByFunction(m_deviceId, m_channel, function, record, 0, 0,
                                                               nullptr);
}

void LprExchange::toast(int result, const QString &success, const QString &failed)
{
    // Any result above zero counts as success; zero and negative results show the failure text.
    FancyMessageBox::showMessage(result > 0 ? success : failed);
}

void LprExchange::showDataLabels(int showType, QLabel *data, QLabel *unit)
{
    if (showType == 0) {
        // Translated under the CLPRLedShowWidget context, so these texts share that widget's
        // translations.
        data->setText(QCoreApplication::translate("CLPRLedShowWidget", "Free parking"));
        unit->setText(QCoreApplication::translate("CLPRLedShowWidget", "ge"));
    } else if (showType == 1) {
        data->setText(QCoreApplication::translate("CLPRLedShowWidget", "Amount"));
        unit->setText(QCoreApplication::translate("CLPRLedShowWidget", "yuan"));
    }
}
