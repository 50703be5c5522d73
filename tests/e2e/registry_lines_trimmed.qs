# Registry files whose lines end early, as an editor that trims trailing TABs leaves them: line 1 of
# both income-statement registries holds its code 700 alone, row 1 of the tax balance-sheet registry
# its asset side alone. The annual statements show the chart that the registry screens show from the
# same files: the default chart's cells beside the ones a line holds (the caption of line 1, its
# class, the right-hand side of row 1), and line 1 sums the sales. The statements write no registry
# file; the registry screens' next page saves the balance-sheet registries.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command1
click Form10.Command1
show Form10.MSFlexGrid1(1)
click Form10.Command2
click Form11.Command1
show Form11.MSFlexGrid1(1)
click Form11.Command2
show forms
click Form13.Command1
click Form4.Command2
show Form6.MSFlexGrid1(1)
click Form6.Command1
show Form7.MSFlexGrid1(1)
show messages
close Form7
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(1)
click Form30.Command2
click Form31.Command1
show Form31.MSFlexGrid1(1)
click Form31.Command2
show forms
click Form19.Command4
click Form22.Command2
show Form23.MSFlexGrid1(1)
click Form23.Command4
show Form24.MSFlexGrid1(1)
show messages
