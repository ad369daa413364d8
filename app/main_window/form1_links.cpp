// Links to the club, the blog and the advertiser, and the advertising area.
#include "app/main_window/form1.h"

namespace app {

void Form1::createBanner()
{
}

void Form1::advertisingStartUpFirst()
{
}

void Form1::advertisingStartUpRest()
{
}

void Form1::FFC_Click()
{
}

void Form1::Blog_Click()
{
}

void Form1::ee1_Click()
{
}

void Form1::ad1_NavigateComplete2()
{
}

} // namespace app
