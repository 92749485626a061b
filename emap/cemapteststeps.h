#ifndef CEMAPTESTSTEPS_H
#define CEMAPTESTSTEPS_H

#include <QString>

#include <vector>

class CEMapWidget;

// The map page's test script steps ("emap <step>"), kept out of the page itself.
class CEMapTestSteps
{
public:
    // Registers "emap" with the script's steps.
    static void registerSteps();
    // Runs one step on the page: the line it logs (empty: none), or null to be run again later.
    static QString run(CEMapWidget *page, const QString &step);
    // One line a step, as `zul --test-steps` prints them.
    static QString usage();

private:
    struct Call;
    struct Row;
    static const std::vector<Row> &rows();
};

#endif // CEMAPTESTSTEPS_H
