// A static file server on 127.0.0.1 for the page's tests: serves the site folder, and
// with a data folder given, answers data/ from it instead (names matched in any letter
// case, as the program matches them), so that the page runs on the tests' data. Paths
// listed as missing are answered 404, as from a folder that lacks them.
import { createServer } from 'node:http';
import { readFile, readdir } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
};

async function dataFileNames(folder) {
  return (await readdir(folder)).sort();
}

async function answer(siteFolder, dataFolder, path) {
  const relative = normalize(decodeURIComponent(path)).replace(/^(\.\.[/\\])+/, '');
  if (dataFolder && relative.startsWith('/data/')) {
    const names = await dataFileNames(dataFolder);
    const wanted = relative.slice('/data/'.length);
    if (wanted === 'files.json') return { file: wanted, body: Buffer.from(JSON.stringify(names)) };
    const name = names.find((n) => n.toLowerCase() === wanted.toLowerCase());
    return name ? { file: name, body: await readFile(join(dataFolder, name)) } : null;
  }
  const file = relative === '/' ? 'index.html' : relative;
  return { file, body: await readFile(join(siteFolder, file)) };
}

// Starts serving; resolves to { url, requests, close }, where `requests` lists every path
// asked for. `missing`: paths such as "/data/X011.dat" to answer as not there.
export async function serve(siteFolder, dataFolder = null, { missing = [] } = {}) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    requests.push(path);
    try {
      const found = missing.includes(path) ? null : await answer(siteFolder, dataFolder, path);
      if (found === null) throw new Error('not found');
      const type = TYPES[extname(found.file)] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type });
      response.end(found.body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
