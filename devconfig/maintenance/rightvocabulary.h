#ifndef RIGHTVOCABULARY_H
#define RIGHTVOCABULARY_H

#include <QString>
#include <QStringList>

// The right keys a device may report and the texts shown for them, index by index.
struct RightVocabulary
{
    QStringList keys;
    QStringList texts;

    // The 100 keys the client knows, with their texts in the context of the user page.
    static RightVocabulary standard();
    // The text of a key: its translation when the key is known, else the key itself.
    QString rightText(const QString &key) const;
};

#endif // RIGHTVOCABULARY_H
