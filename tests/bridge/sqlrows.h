#ifndef SQLROWS_H
#define SQLROWS_H

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

// Rows of a statement on an SQLite file, read on a connection of its own; none when
// the file does not exist.
inline QList<QVariantList> sqlRows(const QString &file, const QString &sql)
{
    const QString connection = QStringLiteral("sqlrows");
    QList<QVariantList> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (QFileInfo::exists(file) && db.open()) {
            QSqlQuery q(db);
            q.exec(sql);
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i);
                out << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return out;
}

#endif // SQLROWS_H
