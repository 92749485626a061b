#ifndef CXMLDECODERPREPROGRAMMANAGER_H
#define CXMLDECODERPREPROGRAMMANAGER_H

#include "tours/spreprogram.h"

#include <QMap>
#include <QMutex>
#include <QString>

class TiXmlDocument;

// The decoder schemes of the logged-in user, read from and written to DecoderXml.xml.
// GUI thread; the lock guards the finders, the name test, the addition and the removal.
class CXmlDecoderPreProgramManager
{
public:
    // Result codes.
    enum Result : int
    {
        Ok = 0,
        InvalidParam = -101,
        NotXml = -102,
        NoRoot = -201,
        MissingNumber = -401,
        MissingText = -402
    };

    CXmlDecoderPreProgramManager();
    virtual ~CXmlDecoderPreProgramManager();
    CXmlDecoderPreProgramManager(const CXmlDecoderPreProgramManager &) = delete;
    CXmlDecoderPreProgramManager &operator=(const CXmlDecoderPreProgramManager &) = delete;

    // Reads the file in place of the schemes held. A damaged scheme is skipped and
    // reading goes on; the result is the first fault met (0 when none).
    int loadFromFile(const char *path);
    // Writes every scheme to the remembered path through a temporary file. A file that
    // loaded only in part, or not at all, is first kept as "<path>.bak".
    int saveToFile();
    // Adds the schemes of an XML text to those held.
    int loadFromString(const char *text);
    int saveToString(char *buffer, int size, int *length);

    int parseDocument(TiXmlDocument &doc);
    int buildDocument(TiXmlDocument &doc);
    void clear();

    sPreProgram *findPreProgramByName(const QString &name);
    sPreProgram *findPreProgramById(int id);
    bool preProgramNameExists(const QString &name);
    // A new scheme with a unique name (name, then "name 1", "name 2" ...); never null.
    sPreProgram *addPreProgram(const QString &name);
    // Deletes the scheme and writes the file; false when there is no such scheme.
    bool removePreProgram(int id);

    const QMap<int, sPreProgram *> &preProgramMap() const { return m_map; }
    int nextId() const { return m_nextId; }
    QString filePath() const { return m_path; }
    QString lastError() const { return m_lastError; }

private:
    bool nameExistsUnlocked(const QString &name) const;
    // The lowest positive identifier no scheme holds.
    int lowestFreeId() const;
    int readProgram(const class TiXmlElement *program);

    QMutex m_lock;
    QString m_path;
    QMap<int, sPreProgram *> m_map;
    // Schemes read under an identifier already held, waiting for a new one.
    QList<sPreProgram *> m_renumber;
    int m_nextId = 1;
    QString m_lastError;
    // The file on disk did not read whole: keep a copy before it is first replaced.
    bool m_keepCopy = false;
};

#endif // CXMLDECODERPREPROGRAMMANAGER_H
