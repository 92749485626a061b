// Default records of the account and maintenance area.
#include "pyxtext.h"

#include <QByteArray>

#include <iterator>

namespace pyx {

// The security question record (id 75, 4016 bytes): the questions a device offers
// (entry 0 stands for none chosen), none chosen yet, the code obtained with the app.
void fillSafeQuestion(QByteArray &r)
{
    const char *const questions[] = {"Please choose a question",
                                     "What was the name of your first pet?",
                                     "What city were you born in?",
                                     "What was the name of your primary school?",
                                     "What is your favourite book?",
                                     "What was the model of your first car?",
                                     "What is the name of your best friend?"};
    putInt(r, 0, int32_t(std::size(questions)));
    for (size_t i = 0; i < std::size(questions); ++i)
        putBytes(r, 4 + 256 * int(i), questions[i], 256);
    putInt(r, 1800, 1);
}

} // namespace pyx
