/*
 * Keeps the page and tab descriptors that page libraries register through static Registration
 * objects, and hands them out sorted by their order field. Pages are found by class name, tabs by
 * the name of their container. make builds a page through its descriptor's factory, or an empty
 * named widget when no page of that class is registered. The returned pointers stay valid because
 * pushing onto a deque never moves earlier entries.
 */
#include "devconfig/framework/cpageregistry.h"

#include <algorithm>
#include <deque>

namespace {

// Filled at static initialisation by the page libraries, read afterwards; a deque keeps
// each entry where it was put.
std::deque<CPageDescriptor> &registeredPages()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers work whatever their initialisation order.
    static std::deque<CPageDescriptor> pages;
    return pages;
}

std::deque<CTabDescriptor> &registeredTabs()
{
    static std::deque<CTabDescriptor> tabs;
    return tabs;
}

} // namespace

CPageRegistry::Registration::Registration(const CPageDescriptor &page)
{
    registeredPages().push_back(page);
}

CPageRegistry::Registration::Registration(const CTabDescriptor &tab)
{
    registeredTabs().push_back(tab);
}

QList<const CPageDescriptor *> CPageRegistry::pages()
{
    QList<const CPageDescriptor *> list;
    for (const CPageDescriptor &p : registeredPages())
        list << &p;
    // The stable sort keeps registration order among entries with equal order.
    std::stable_sort(list.begin(), list.end(),
                     [](const CPageDescriptor *a, const CPageDescriptor *b) { return a->order < b->order; });
    return list;
}

const CPageDescriptor *CPageRegistry::page(const QString &className)
{
    for (const CPageDescriptor &p : registeredPages()) {
        // A linear scan, so with duplicate class names the first registered wins.
        if (className == QLatin1String(p.className))
            return &p;
    }
    return nullptr;
}

QList<const CTabDescriptor *> CPageRegistry::tabs(const QString &container)
{
    QList<const CTabDescriptor *> list;
    for (const CTabDescriptor &t : registeredTabs()) {
        if (container == QLatin1String(t.container))
            list << &t;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const CTabDescriptor *a, const CTabDescriptor *b) { return a->order < b->order; });
    return list;
}

QWidget *CPageRegistry::make(const QString &className, QWidget *parent)
{
    if (const CPageDescriptor *p = page(className))
        return p->make(parent);
    auto *placeholder = new QWidget(parent);
    // For example, an unregistered "Foo" yields an empty widget named "DeviceConfigWidget_Foo".
    placeholder->setObjectName(QStringLiteral("DeviceConfigWidget_") + className);
    return placeholder;
}
