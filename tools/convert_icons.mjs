#!/usr/bin/env node
// Writes the framework's icon images (resources/framework/images/<name>.svg, one per ZiVUzeri
// raw value) and resources/framework/LICENSES.md, which names the source of every file. The icons
// and the source of each are listed once, in the rows of framework/look/zi_vu_zeri.def.
//
// Most glyphs come from two openly licensed icon sets in Iconify JSON form, installed with npm
// into a folder outside the repository:
//
//     mkdir -p /tmp/icons && cd /tmp/icons && npm install @iconify-json/game-icons @iconify-json/lucide
//     node tools/convert_icons.mjs /tmp/icons/node_modules
//
// Covers of published books and adventures, the product's logos, the source-type badges and the
// social-platform logos are not taken from anywhere: the script draws plain badges of its own
// (a coloured shape with a short label), so no trademarked logo or cover art is copied.
// Run it again when the icon list changes and commit the output; the program never reads npm.
// The test icon_images_match_the_list (tools/check_icon_images.py) fails until then.

import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const modules = path.resolve(process.argv[2] ?? "/tmp/icons/node_modules");
const iconList = path.join(repo, "framework", "look", "zi_vu_zeri.def");
const outFolder = path.join(repo, "resources", "framework", "images");
const licenceFile = path.join(repo, "resources", "framework", "LICENSES.md");

// Icon sets: prefix -> npm package. Their licences are written to LICENSES.md.
const sets = {
  gi: {
    pkg: "@iconify-json/game-icons",
    title: "Game Icons",
    licence: "CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/)",
    attribution:
      "Icons by Lorc, Delapouite and the other authors of game-icons.net " +
      "(https://game-icons.net; the author of each icon is named on its page there and in " +
      "https://github.com/game-icons/icons), licensed under CC BY 3.0. " +
      "Changes: converted from the Iconify JSON package to stand-alone SVG files, drawn in black " +
      "at 64 × 64 points.",
  },
  lu: {
    pkg: "@iconify-json/lucide",
    title: "Lucide",
    licence: "ISC (https://github.com/lucide-icons/lucide/blob/main/LICENSE), with portions from Feather (MIT)",
    attribution:
      "Icons by the Lucide contributors (https://lucide.dev, https://github.com/lucide-icons/lucide). " +
      "Changes: converted from the Iconify JSON package to stand-alone SVG files, drawn in black at " +
      "64 × 64 points; the filled variants fill the outline. The licence notices follow.\n\n" +
      "```\n" +
      "ISC License\n\n" +
      "Copyright (c) for portions of Lucide are held by Cole Bemis 2013-2022 as part of Feather (MIT).\n" +
      "All other copyright (c) for Lucide are held by Lucide Contributors 2022.\n\n" +
      "Permission to use, copy, modify, and/or distribute this software for any\n" +
      "purpose with or without fee is hereby granted, provided that the above\n" +
      "copyright notice and this permission notice appear in all copies.\n\n" +
      'THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES\n' +
      "WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF\n" +
      "MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR\n" +
      "ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES\n" +
      "WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN\n" +
      "ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF\n" +
      "OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.\n" +
      "```\n\n" +
      "```\n" +
      "The MIT License (MIT)\n\n" +
      "Copyright (c) 2013-2017 Cole Bemis\n\n" +
      "Permission is hereby granted, free of charge, to any person obtaining a copy\n" +
      'of this software and associated documentation files (the "Software"), to deal\n' +
      "in the Software without restriction, including without limitation the rights\n" +
      "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell\n" +
      "copies of the Software, and to permit persons to whom the Software is\n" +
      "furnished to do so, subject to the following conditions:\n\n" +
      "The above copyright notice and this permission notice shall be included in all\n" +
      "copies or substantial portions of the Software.\n\n" +
      'THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n' +
      "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,\n" +
      "FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE\n" +
      "AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n" +
      "LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,\n" +
      "OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n" +
      "SOFTWARE.\n" +
      "```",
  },
};

// Badge styles of our own: the shape, its size and its colour.
const badges = {
  class: { width: 64, height: 64, radius: 32, fill: "#4A3C8C" },
  adventure: { width: 96, height: 128, radius: 8, fill: "#7A2E2A" },
  book: { width: 96, height: 128, radius: 8, fill: "#2E4A7A" },
  die: { width: 64, height: 64, radius: 12, fill: "#37474F" },
  social: { width: 64, height: 64, radius: 14, fill: "#455A64" },
  product: { width: 64, height: 64, radius: 14, fill: "#F15A25" },
  productMini: { width: 64, height: 64, radius: 32, fill: "#F15A25" },
  source: { width: 64, height: 64, radius: 32, fill: "#5D6D7E" },
};

// The rows of the icon list, in declaration order: [raw value, source]. A source is "gi:name" or
// "lu:name" (with "+fill" to fill an outline glyph), or ["badge", style, label] for a badge of our own.
function readIconList() {
  const row = /^ZI_VU_ZERI_CASE\(\w+, "(\w+)", "([^"]+)"\)$/;
  const rows = fs
    .readFileSync(iconList, "utf8")
    .split("\n")
    .filter((line) => line.startsWith("ZI_VU_ZERI_CASE("))
    .map((line) => {
      const match = row.exec(line);
      if (!match) fail(`unreadable row in ${iconList}: ${line}`);
      const [, raw, source] = match;
      return [raw, source.startsWith("badge:") ? source.split(":") : source];
    });
  if (!rows.length) fail(`no icons in ${iconList}`);
  return rows;
}

const iconSize = 64;

function fail(message) {
  console.error(`convert_icons: ${message}`);
  process.exit(1);
}

function loadSet(prefix) {
  const file = path.join(modules, sets[prefix].pkg, "icons.json");
  if (!fs.existsSync(file)) fail(`${file} not found; install ${sets[prefix].pkg} first`);
  return JSON.parse(fs.readFileSync(file, "utf8"));
}

// The icon's own data; an alias must point at its parent unchanged (no rotation or flip).
function iconData(set, name) {
  if (set.icons[name]) return set.icons[name];
  const alias = set.aliases?.[name];
  if (!alias) return undefined;
  const { parent, ...changes } = alias;
  if (Object.keys(changes).length) fail(`alias ${name} transforms its parent; name the icon itself`);
  return iconData(set, parent);
}

function glyphSvg(set, source) {
  const [name, variant] = source.split("+");
  const icon = iconData(set, name);
  if (!icon) fail(`no icon ${name} in ${set.prefix}`);
  const left = icon.left ?? set.left ?? 0;
  const top = icon.top ?? set.top ?? 0;
  const width = icon.width ?? set.width ?? 16;
  const height = icon.height ?? set.height ?? 16;
  let body = icon.body.replaceAll("currentColor", "#000000");
  if (variant === "fill") body = body.replaceAll('fill="none"', 'fill="#000000"');
  else if (variant) fail(`unknown variant ${variant}`);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${iconSize}" height="${iconSize}" ` +
    `viewBox="${left} ${top} ${width} ${height}">${body}</svg>\n`
  );
}

// A label on a coloured shape; the font size shrinks with the label so that it fits the width.
function badgeSvg(styleName, label) {
  const style = badges[styleName];
  if (!style) fail(`unknown badge style ${styleName}`);
  const { width, height, radius, fill } = style;
  // A round badge has less room for its label than a rectangle of the same width.
  const room = radius * 2 >= Math.min(width, height) ? width * 0.66 : width * 0.8;
  // A bold capital of the common sans faces is up to about three quarters of the font size wide.
  const fontSize = Math.min(Math.round(height * 0.42), Math.floor(room / (0.78 * label.length)));
  const baseline = Math.round(height / 2 + fontSize * 0.35);
  const inset = Math.round(width * 0.08);
  const frame =
    height > width
      ? `<rect x="${inset}" y="${inset}" width="${width - 2 * inset}" height="${height - 2 * inset}" ` +
        `rx="${radius / 2}" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2"/>`
      : "";
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="0 0 ${width} ${height}">` +
    `<rect x="0" y="0" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>${frame}` +
    `<text x="${width / 2}" y="${baseline}" text-anchor="middle" font-family="sans-serif" ` +
    `font-weight="bold" font-size="${fontSize}" fill="#FFFFFF">${label}</text></svg>\n`
  );
}

function main() {
  const icons = readIconList();
  const loaded = Object.fromEntries(Object.keys(sets).map((prefix) => [prefix, loadSet(prefix)]));
  const seen = new Set();
  const used = Object.fromEntries(Object.keys(sets).map((prefix) => [prefix, []]));
  const ownBadges = [];

  fs.rmSync(outFolder, { recursive: true, force: true });
  fs.mkdirSync(outFolder, { recursive: true });
  for (const [raw, source] of icons) {
    if (seen.has(raw)) fail(`${raw} listed twice`);
    seen.add(raw);
    let svg;
    if (Array.isArray(source)) {
      svg = badgeSvg(source[1], source[2]);
      ownBadges.push(`${raw}.svg`);
    } else {
      const [prefix, name] = source.split(":");
      if (!loaded[prefix]) fail(`unknown icon set ${prefix} for ${raw}`);
      svg = glyphSvg(loaded[prefix], name);
      used[prefix].push(`${raw}.svg (${name})`);
    }
    fs.writeFileSync(path.join(outFolder, `${raw}.svg`), svg);
  }
  fs.writeFileSync(licenceFile, licences(used, ownBadges));
  console.log(`wrote ${icons.length} images to ${path.relative(repo, outFolder)}`);
}

function licences(used, ownBadges) {
  const lines = [
    "# Licences of the framework's images",
    "",
    "The files in `images/` were written by `tools/convert_icons.mjs`. Each one comes from one of",
    "the sets below; the list under each set names every file taken from it (with the icon's name",
    "in the set).",
    "",
  ];
  for (const [prefix, set] of Object.entries(sets)) {
    const version = JSON.parse(fs.readFileSync(path.join(modules, set.pkg, "package.json"), "utf8")).version;
    lines.push(`## ${set.title} (npm package \`${set.pkg}\` ${version})`, "");
    lines.push(`Licence: ${set.licence}`, "");
    lines.push(`Attribution: ${set.attribution}`, "");
    lines.push(...used[prefix].map((entry) => `- ${entry}`), "");
  }
  lines.push("## Badges of this project", "");
  lines.push(
    "Plain badges drawn by the script itself (a coloured shape with a short label), used for book",
    "and adventure covers, the product's logos, the source badges, some dice and the",
    "social-platform links. They copy no logo or cover art and carry the project's own licence.",
    "",
  );
  lines.push(...ownBadges.map((entry) => `- ${entry}`), "");
  return lines.join("\n");
}

main();
