"""Inlining one generated SVG into a bigger one (contact sheets, outfit
composites). The game's SVG reader ignores <use> and nested <svg>, so the
inner content is copied under a <g> that maps its viewBox onto a box, and
gradient ids are renamed so documents cannot clash."""

import os
import re
import subprocess
import tempfile

_SVG_OPEN = re.compile(r"<svg\b([^>]*)>", re.S)
_DEFS = re.compile(r"<defs>(.*?)</defs>", re.S)


def _attr(tag_attrs, name):
    m = re.search(rf'\b{name}="([^"]*)"', tag_attrs)
    return m.group(1) if m else None


def parse(svg_text):
    """-> (viewBox tuple, defs text, body text)."""
    m = _SVG_OPEN.search(svg_text)
    vb = tuple(float(v) for v in _attr(m.group(1), "viewBox").split())
    rest = svg_text[m.end():svg_text.rindex("</svg>")]
    dm = _DEFS.search(rest)
    defs = dm.group(1) if dm else ""
    body = rest[:dm.start()] + rest[dm.end():] if dm else rest
    return vb, defs, body


def rename_ids(text, prefix):
    text = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)


def inline(svg_text, prefix, x, y, w, h, fit=True, extra_transform=""):
    """Content of svg_text placed in the box (x, y, w, h).
    fit=True keeps the aspect ratio and centres; False stretches to the box."""
    vb, defs, body = parse(svg_text)
    sx, sy = w / vb[2], h / vb[3]
    ox, oy = x, y
    if fit:
        s = min(sx, sy)
        ox += (w - vb[2] * s) / 2
        oy += (h - vb[3] * s) / 2
        sx = sy = s
    tf = f"{extra_transform} translate({ox:.3f},{oy:.3f}) scale({sx:.5f},{sy:.5f}) translate({-vb[0]:.3f},{-vb[1]:.3f})"
    return rename_ids(defs, prefix), f'<g transform="{tf.strip()}">{rename_ids(body, prefix)}</g>'


def rasterise(svg_text, out_png, size, tool):
    """Writes svg_text through svg-preview to out_png (size 0: natural size)."""
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        tmp = f.name
    try:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy")
        subprocess.run([tool, tmp, out_png, str(size)], check=True, env=env, stdout=subprocess.DEVNULL)
    finally:
        os.remove(tmp)
