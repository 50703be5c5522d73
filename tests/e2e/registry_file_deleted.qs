# A registry file deleted behind the program after the registry was saved is no empty registry. The
# file-open button keeps what the registry holds and names the save that writes it back; the save
# writes it back and says so. Deleted again, the end of the program writes it back as the file last
# held it and says so, and ends without asking where nothing was registered since; the next start
# shows the registration. The no-tax balance-sheet registry, then the tax income-statement registry,
# where a registration since its last save stays for the end question (no: the program stays, and
# the menu button saves it).
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
select Form6.List2 100
type Form6.Text2 5,000
click Form6.Command3
click Form6.Command5
file remove data03ba.txt
click Form6.Command4
show messages
show Form6.MSFlexGrid1(1)
click Form6.Command5
show messages
show file data03ba.txt
echo -- deleted again: the end writes it back
file remove data03ba.txt
close Form6
echo not reached: the program has ended
restart
show messages
show file data03ba.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
show Form6.MSFlexGrid1(1)
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
click Form23.Command4
select Form24.List2 940
type Form24.Text1 研修費
select Form24.List1 課税
click Form24.Command1
click Form24.Command5
file remove data03sa2.txt
click Form24.Command4
show messages
select Form24.List2 950
type Form24.Text1 会議費
click Form24.Command1
answer confirm no
close Form24
show messages
show forms
show file data03sa2.txt
click Form24.Command2
show messages
show forms
click Form19.Command1
restart
show messages
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
click Form23.Command4
show Form24.MSFlexGrid1(25)
show Form24.MSFlexGrid1(26)
