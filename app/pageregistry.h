#ifndef PAGEREGISTRY_H
#define PAGEREGISTRY_H

// Hands the page factory the makers of the function pages built by the page folders.
void registerFunctionPages();

#endif // PAGEREGISTRY_H
