#ifndef IBITRATEPAGE_H
#define IBITRATEPAGE_H

// A page that offers bit rates: it asks with its getCodeStearmValue(char *, int, int,
// int *) and getCodeStreamValueByFrameChanged(char *, int, char *, int, int *) signals and
// takes the values found.
class IBitRatePage
{
public:
    virtual ~IBitRatePage() = default;
    virtual void onUpdateEncodeBitRateValue(int stream, char *values, int current) = 0;
    virtual void onUpdateQualifiedRate(int stream, char *rates) = 0;
};

#endif // IBITRATEPAGE_H
