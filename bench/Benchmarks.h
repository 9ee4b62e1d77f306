#pragma once

// Each of these measures one topic and prints its figures.

namespace glimmora {

void measureSteadyFrames();
void measureLifestyleChanges();
void measureSliderDrag();

void measureParticleDrawing();
void measureSampling();

void measureCompositing();
void measureToolkit();

void measureLongUse();
void measureLargePhoto();
void measureSong();

void measureDisabled();
void measureMinimised();

} // namespace glimmora
