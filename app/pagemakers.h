#ifndef PAGEMAKERS_H
#define PAGEMAKERS_H

// Tells the page factory how to build the function pages of the page libraries, in
// place of their placeholders. Called once before the main window is built.
void registerPageMakers();

#endif // PAGEMAKERS_H
