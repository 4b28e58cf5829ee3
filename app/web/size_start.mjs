// Reports what a player downloads (each file gzip-compressed, as a server would send it) and the
// time from page load to the first frame the player can touch, in headless Chromium.
// usage: node size_start.mjs WEB_DIR BASE_URL NODE_MODULES_DIR CHROMIUM
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';
import zlib from 'zlib';

const [dir, base, modules, chromiumPath] = process.argv.slice(2);
if (!dir || !base || !modules || !chromiumPath) {
  console.error('usage: node size_start.mjs WEB_DIR BASE_URL NODE_MODULES_DIR CHROMIUM');
  process.exit(2);
}
let raw = 0, packed = 0;
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const file = path.join(dir, name);
  if (!fs.existsSync(file)) { console.error(`size_start: ${file} is missing; build with tools/web.sh`); process.exit(1); }
  const bytes = fs.readFileSync(file);
  const gz = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length; packed += gz;
  console.log(`${name.padEnd(12)} ${(bytes.length / 1024).toFixed(0).padStart(6)} KiB, gzip ${(gz / 1024).toFixed(0).padStart(6)} KiB`);
}
console.log(`download     ${(raw / 1024).toFixed(0).padStart(6)} KiB, gzip ${(packed / 1024).toFixed(0).padStart(6)} KiB`);
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const { chromium } = require('playwright-core');
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
const times = [];
for (let i = 0; i < 3; i++) {
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  await page.goto(base);
  await page.waitForFunction(() => window.Module && Module.sniperFirstFrameMs, null, { timeout: 120000 });
  times.push(await page.evaluate(() => Module.sniperFirstFrameMs));
  await ctx.close();
}
await browser.close();
times.sort((a, b) => a - b);
console.log(`first frame  ${times.map((t) => t.toFixed(0)).join(', ')} ms after page load (median ${times[1].toFixed(0)} ms, local server, SwiftShader)`);
