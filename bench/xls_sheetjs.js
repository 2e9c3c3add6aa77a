// Peer of the .xls reader benchmark (bench/xls_contra_sheetjs.sh), with SheetJS (npm "xlsx").
//   node xls_sheetjs.js gera ARQUIVO LINHAS   writes a BIFF8 sheet of LINHAS rows x 30 columns:
//                                             numbers, repeated texts, unique texts, dates
//   node xls_sheetjs.js le ARQUIVO            reads it as SheetJS would for a preview: every
//                                             cell's formatted text
const XLSX = require("xlsx");
const [acao, arquivo, linhasTxt] = process.argv.slice(2);

if (acao === "gera") {
  const linhas = Number(linhasTxt);
  const ws = {};
  for (let r = 0; r < linhas; ++r) {
    for (let c = 0; c < 30; ++c) {
      const ref = XLSX.utils.encode_cell({ r, c });
      switch (c % 5) {
        case 0: ws[ref] = { t: "n", v: r * 31 + c }; break;
        case 1: ws[ref] = { t: "n", v: (r * 7 + c) / 100 }; break;
        case 2: ws[ref] = { t: "s", v: "Cidade " + (r % 97) }; break;
        case 3: ws[ref] = { t: "s", v: "Documento " + r + "-" + c }; break;
        default: ws[ref] = { t: "n", v: 44000 + (r % 1000), z: "dd/mm/yyyy" }; break;
      }
    }
  }
  ws["!ref"] = XLSX.utils.encode_range({ s: { r: 0, c: 0 }, e: { r: linhas - 1, c: 29 } });
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, ws, "Dados");
  XLSX.writeFile(wb, arquivo, { bookType: "biff8" });
} else {
  const inicio = process.hrtime.bigint();
  const cpu = process.cpuUsage();
  const wb = XLSX.readFile(arquivo, { cellDates: false, sheets: 0 });
  const ws = wb.Sheets[wb.SheetNames[0]];
  const faixa = XLSX.utils.decode_range(ws["!ref"]);
  let celulas = 0;
  for (let r = faixa.s.r; r <= faixa.e.r; ++r) {
    for (let c = faixa.s.c; c <= faixa.e.c; ++c) {
      const cel = ws[XLSX.utils.encode_cell({ r, c })];
      if (cel && cel.w !== undefined) ++celulas;
    }
  }
  const ms = Number(process.hrtime.bigint() - inicio) / 1e6;
  const uso = process.cpuUsage(cpu);
  const cpuMs = (uso.user + uso.system) / 1e3;
  console.log(`sheetjs ${ms.toFixed(1)} ${cpuMs.toFixed(1)} ${celulas}`);
}
