// Tours, view projects, window recording plans, the schedule (Kalendo) store,
// record settings, paths and other settings, and the local log.
#ifndef CPYXPROJECTS_H
#define CPYXPROJECTS_H

#include <pyxclient/PYXRecords.h>

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class CPyxLibrary;
class QSqlDatabase;
class QVariant;

class CPyxProjects
{
public:
    explicit CPyxProjects(CPyxLibrary &lib);

    // Tour and view project ids, like the store's other ids.
    static constexpr int kMaxId = 1000000000;

    void clear();
    // Rows whose id lies outside 1..kMaxId are skipped with a warning line.
    void load(QSqlDatabase &db);

    QMap<int, PYX_ProjectInfo> tours;
    int nextTourId = 1;
    QMap<int, PYX_ViewProjectInfo> views;
    int nextViewId = 1;
    QMap<int, PYX_KalendoInfo> plans;                 // by window
    QMap<int, PYX_KalendoDeviceInfo> scheduleDevices; // by slot
    QMap<QPair<int, int>, PYX_KalendoTimeInfo> scheduleTimes;
    int localLogCount = 0;

    struct RecordSettings
    {
        int reserveMB = 5000;
        int packetMinutes = 60;
        bool overwrite = true;
        QStringList paths;
    } recordSettings;

    void saveTour(int id);
    void deleteTour(int id);
    void saveView(int id);
    void deleteView(int id);
    void savePlan(int wnd);
    void saveScheduleDevice(int slot);
    void deleteScheduleDevice(int slot);
    void saveScheduleTime(int device, int channel);
    void deleteScheduleTime(int device, int channel);
    void saveRecordSettings();
    void saveCounters();
    void addLocalLog(const PYX_LogInfo &entry);

    // Key/value settings (capture and download paths, fluency, ...).
    QString setting(const QString &key, const QString &fallback = QString()) const;
    void setSetting(const QString &key, const QString &value);

private:
    // The row's id within 1..kMaxId, or 0 after reporting the row skipped.
    int storedId(const char *table, const QVariant &value);

    CPyxLibrary &m_lib;
    QHash<QString, QString> m_settings;
};

#endif // CPYXPROJECTS_H
