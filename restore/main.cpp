#include <QApplication>
#include <QTextStream>

// Data-restore program. Its restore procedure comes with its own window; until then it
// only names its arguments.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: quillon <backup folder> <data folder> <program name>\n";
        return 1;
    }
    return 0;
}
