#ifndef PAGEMAKERS_H
#define PAGEMAKERS_H

// Hands the page factory the pages and dialogs of the libraries above the main
// window. Called once before the factory is first built.
void registerPageMakers();

#endif // PAGEMAKERS_H
