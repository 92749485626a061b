#ifndef CIPV4VALIDATOR_H
#define CIPV4VALIDATOR_H

#include <QRegularExpressionValidator>

// Four numbers of 0 to 255 and their dots, as typed: the address shows as it is, without
// an input mask's blanks inside it ("192.0  .2  .202").
class CIpv4Validator : public QRegularExpressionValidator
{
public:
    explicit CIpv4Validator(QObject *parent = nullptr);
};

#endif // CIPV4VALIDATOR_H
