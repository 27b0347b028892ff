// The table of the page's sizes, as the README shows it: the module, its loader, the data
// files and the whole folder, raw and gzip-compressed. measure.mjs prints it; the README's
// test compares the README with it for the folder just built.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function sizes(paths) {
  let raw = 0;
  let compressed = 0;
  for (const path of paths) {
    const bytes = readFileSync(path);
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, compressed };
}

function kib(bytes) {
  return `${(bytes / 1024).toFixed(1)} KiB`;
}

// The table's lines for the folder `site`.
export function sizeTable(site) {
  const files = filesUnder(site);
  const dataFiles = files.filter((f) => f.startsWith(`${join(site, 'data')}/`) && !f.endsWith('.json'));
  const rows = [
    ['module (quorvandellist.wasm)', sizes([join(site, 'quorvandellist.wasm')])],
    ['module and its loader (.wasm, .js)', sizes(['quorvandellist.wasm', 'quorvandellist.js'].map((f) => join(site, f)))],
    [`data files (${dataFiles.length})`, sizes(dataFiles)],
    [`whole folder (${files.length} files)`, sizes(files)],
  ];
  return [
    '| Files | Raw | gzip -9 |',
    '|---|---:|---:|',
    ...rows.map(([name, { raw, compressed }]) => `| ${name} | ${kib(raw)} | ${kib(compressed)} |`),
  ];
}
