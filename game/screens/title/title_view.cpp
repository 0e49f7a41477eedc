/*
 * Slides the title background one pixel a tick, right until it passes 300 and then back to 0. The
 * direction is kept in the global TitleScrollBack.
 */
#include "game/screens/title/title_view.h"

#include <new>

static const RegisterClass<CTitleView> kRegTitleView;

int TitleScrollBack = 0;

CObject* CTitleView::CreateObject() const { return new (std::nothrow) CTitleView; }

void CTitleView::UpdateCamera() {
  scrollY = 0;
  scrollX += TitleScrollBack ? -1 : 1;
  if (scrollX > kTitleSlide) TitleScrollBack = 1;
  if (scrollX <= 0) {
    scrollX = 0;
    TitleScrollBack = 0;
  }
}
