#ifndef IHUBSAVINGPAGE_H
#define IHUBSAVINGPAGE_H

// A page whose saves go to the hub from its creation: it saves with its
// saveConfig(int, char *, int) signal.
class IHubSavingPage
{
public:
    virtual ~IHubSavingPage() = default;
};

#endif // IHUBSAVINGPAGE_H
