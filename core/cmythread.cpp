/*
 * Makes a QThread whose run() calls one plain function pointer with its stored argument;
 * setThreadFunc must come before start().
 */
#include "cmythread.h"

CMyThread::CMyThread(QObject *parent)
    : QThread(parent)
{
}

CMyThread::~CMyThread()
{
    m_func = nullptr;
    if (isRunning())
        exit(0);
}

void CMyThread::setThreadFunc(ThreadFunc func, void *argument)
{
    m_func = func;
    m_argument = argument;
}

void CMyThread::sleep(unsigned long milliseconds)
{
    QThread::msleep(milliseconds);
}

void CMyThread::run()
{
    if (m_func)
        m_func(m_argument);
}
