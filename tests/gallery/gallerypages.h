// The pages of the widget gallery: every widget of the kit, as the program shows it.
#ifndef GALLERYPAGES_H
#define GALLERYPAGES_H

#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

struct GalleryEntry
{
    const char *name;
    QSize size;
    std::function<QWidget *()> make;
    bool ownWindow = false; // opens as a window of its own in the interactive gallery
};

const std::vector<GalleryEntry> &galleryEntries();
// The entry's widget, on the skin's page background unless it is a window of its own.
QWidget *makeGalleryPage(const GalleryEntry &entry);
// Shows the page at its size, with the windows it opens over itself.
void showGalleryPage(QWidget *widget, const GalleryEntry &entry);
// The page's window with every visible window it owns painted over it at its place.
QImage galleryComposite(QWidget *root);

#endif // GALLERYPAGES_H
