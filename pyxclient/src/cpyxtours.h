// The tour of a live page: every tour project in id order, each filling the
// page's windows with its channels for its stay time, then again from the
// first. Calls expect the library lock to be held.
#ifndef CPYXTOURS_H
#define CPYXTOURS_H

#include <cstdint>

class CPyxLibrary;

class CPyxTours
{
public:
    explicit CPyxTours(CPyxLibrary &lib);

    // Stops the tour without touching the windows.
    void clear();

    int start(int firstWnd);
    int stop();
    bool running() const { return m_running; }

private:
    void show(int projectId, uint64_t generation);

    CPyxLibrary &m_lib;
    bool m_running = false;
    int m_firstWnd = 0;
    uint64_t m_generation = 1;
};

#endif // CPYXTOURS_H
