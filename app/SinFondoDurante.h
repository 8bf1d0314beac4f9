#pragma once
// Keeps the no-background flag set for one rendering and clears it on every way out, so a
// failed rendering never leaves the next metafile without its background.

class SinFondoDurante {
public:
    explicit SinFondoDurante(bool& sinFondo) : sinFondo_(sinFondo) { sinFondo_ = true; }
    ~SinFondoDurante() { sinFondo_ = false; }
    SinFondoDurante(const SinFondoDurante&) = delete;
    SinFondoDurante& operator=(const SinFondoDurante&) = delete;

private:
    bool& sinFondo_;
};
